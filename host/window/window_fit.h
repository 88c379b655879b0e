// The window the player gets at start: the command line first, then what the window was last
// time, then the defaults; and never larger than the desktop, so its title bar is on screen.
#pragma once

#include <optional>
#include <string>

#include "host/common/picture_layout.h"
#include "host/window/window_host.h"
#include "host/window/window_memory.h"

namespace kw58::host {

// Room kept above and beside the client area for the window manager's title bar and frame.
inline constexpr int kFrameAllowanceHeight = 48;
inline constexpr int kFrameAllowanceWidth = 16;

struct DesktopArea {
  int x = 0;
  int y = 0;
  int width = 0;  // 0 when the usable area is not known
  int height = 0;
};

struct WindowChoice {
  PixelShape shape = PixelShape::Tall;
  WindowSize size;
  bool fullscreen = false;
  std::string notice;  // one line for standard error when the command line was not followed
};

// --square means square and --scale N alone means 4:3 (640N x 480N); with neither the shape of
// last time holds. --scale sets the size; without it the last size of that shape, else the
// default. Full screen comes from --fullscreen, or from last time when --scale asks for no
// particular window size.
WindowChoice chooseWindow(const WindowOptions& options,
                          const std::optional<RememberedWindow>& remembered,
                          const DesktopArea& usable);

// Where the window's top-left corner goes so that the window with its title bar sits in the
// middle of the usable area.
struct WindowPosition {
  int x = 0;
  int y = 0;
};
WindowPosition centredIn(const DesktopArea& usable, WindowSize size);

// The first display's usable area (without panels and docks), or width 0 when SDL cannot say.
DesktopArea usableDesktop();

}  // namespace kw58::host
