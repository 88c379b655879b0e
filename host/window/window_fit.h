// The window the player gets at start: the command line first, then what the window was last
// time, then the defaults; and never larger than the usable desktop with the window manager's
// frame, so that the title bar is on screen.
#pragma once

#include <optional>
#include <string>

#include "host/common/picture_layout.h"
#include "host/window/window_memory.h"
#include "host/window/window_options.h"

namespace kw58::host {

// What the window manager draws around the client area.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// The frame assumed until the window is up and its real frame can be asked for (and where it
// cannot): a title bar and thin borders.
inline constexpr FrameExtents kFrameAllowance{8, 8, 40, 8};

struct DesktopArea {
  int x = 0;
  int y = 0;
  int width = 0;  // 0 when the usable area is not known
  int height = 0;
};

struct WindowChoice {
  PixelShape shape = PixelShape::Tall;
  WindowSize size;    // what the window opens at
  WindowSize wanted;  // what was asked for or kept; remembered unless the player resizes
  bool fullscreen = false;
  std::string notice;  // one line for standard error when an asked-for size was reduced
};

// --square means square and --scale N alone means 4:3 (640N x 480N); with neither the shape of
// last time holds. --scale sets the size; without it the last size of that shape, else the
// default. Full screen comes from --fullscreen, or from last time when --scale asks for no
// particular window size. A size that does not fit `usable` with `frame` becomes the largest
// that does: any 4:3 size at 4:3, the largest whole-number scale with square pixels, never
// below 640 x 480 (640 x 400); a reduced --scale or last size is told in `notice`, the default
// is reduced silently.
WindowChoice chooseWindow(const WindowOptions& options,
                          const std::optional<RememberedWindow>& remembered,
                          const DesktopArea& usable, const FrameExtents& frame = kFrameAllowance);

// Where the window's client area goes so that the window with its frame sits in the middle of
// the usable area.
struct WindowPosition {
  int x = 0;
  int y = 0;
};
WindowPosition centredIn(const DesktopArea& usable, WindowSize size,
                         const FrameExtents& frame = kFrameAllowance);

// The first display's usable area (without panels and docks), or width 0 when SDL cannot say.
DesktopArea usableDesktop();

}  // namespace kw58::host
