// The frame the window manager draws around the window, which decides the largest window that
// fits the desktop. It is known only once the manager has taken the window, a moment after it
// is shown.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

#include "host/window/window_fit.h"

namespace kw58::host {

// Long enough for a window manager to frame a new window on a busy machine; the wait ends as
// soon as the frame is known, and there is none without a manager.
inline constexpr std::chrono::milliseconds kFrameWait{1000};

// The frame around `window`, waiting for it up to kFrameWait where an X window manager runs
// (EWMH's _NET_SUPPORTING_WM_CHECK on the root window); nothing where there is no manager,
// where SDL cannot say (Wayland) or where none came in time. Other events wait in SDL's queue
// meanwhile.
std::optional<FrameExtents> awaitWindowFrame(SDL_Window* window);

}  // namespace kw58::host
