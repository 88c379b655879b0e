/*
 * Decides the shape, size and place of the window from the options, the remembered window and the
 * desktop. chooseWindow settles the shape first, because the size for a scale and the use of the
 * remembered size both depend on it. It then tests the wanted size against the room inside the
 * frame and reduces it if needed. When usableDesktop gets no answer, its zero width makes fits
 * accept any size.
 */
#include "host/window/window_fit.h"

#include <SDL.h>

#include <algorithm>

namespace kw58::host {

namespace {

std::string describe(WindowSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// The client area left inside the frame: 1920 x 1080 with the frame allowance of 8, 8, 40 and 8
// leaves 1904 x 1032.
WindowSize room(const DesktopArea& usable, const FrameExtents& frame) {
  return WindowSize{usable.width - frame.left - frame.right,
                    usable.height - frame.top - frame.bottom};
}

bool fits(WindowSize size, const DesktopArea& usable, const FrameExtents& frame) {
  const WindowSize free = room(usable, frame);
  return usable.width == 0 || (size.width <= free.width && size.height <= free.height);
}

// The largest window whose picture fills it, as the picture's layout places it, and never
// below the smallest window.
WindowSize largestFitting(PixelShape shape, const DesktopArea& usable, const FrameExtents& frame) {
  const WindowSize free = room(usable, frame);
  const PixelRect picture = layoutPicture(free.width, free.height, shape).picture;
  const WindowSize smallest = windowSizeFor(shape, 1);
  return WindowSize{std::max(picture.width, smallest.width),
                    std::max(picture.height, smallest.height)};
}

}  // namespace

WindowChoice chooseWindow(const WindowOptions& options,
                          const std::optional<RememberedWindow>& remembered,
                          const DesktopArea& usable, const FrameExtents& frame) {
  WindowChoice choice;
  // An explicit --scale sets aside the remembered shape and full screen, not just the remembered
  // size.
  const bool rememberedSquare = options.scale == 0 && remembered && remembered->square;
  if (options.square || rememberedSquare) choice.shape = PixelShape::Square;
  choice.fullscreen =
      options.fullscreen || (options.scale == 0 && remembered && remembered->fullscreen);

  std::string askedBy;  // empty for the default, which is reduced without a word
  if (options.scale != 0) {
    choice.wanted = windowSizeFor(choice.shape, options.scale);
    // The shapes differ here only when --square overrides a last window that was not square; its
    // size would not suit the new shape, so the default is used.
    askedBy = "--scale " + std::to_string(options.scale);
  } else if (remembered && remembered->square == (choice.shape == PixelShape::Square)) {
    choice.wanted = WindowSize{remembered->width, remembered->height};
    askedBy = "the last window";
  } else {
    choice.wanted = windowSizeFor(choice.shape, kDefaultScale);
  }
  choice.size = fits(choice.wanted, usable, frame) ? choice.wanted
                                                   : largestFitting(choice.shape, usable, frame);
  // A window that does not fit but is already the smallest can keep its size, and then there is
  // nothing to tell.
  if (!askedBy.empty() && choice.size != choice.wanted) {
    choice.notice = "kw58: " + askedBy + " (" + describe(choice.wanted) + ") does not fit the " +
                    describe(WindowSize{usable.width, usable.height}) +
                    " desktop with the window's frame; the window opens at " +
                    describe(choice.size) + "\n";
  }
  return choice;
}

// A 1280 x 960 window on a 1920 x 1080 area at 0, 0 with the default frame is 1296 x 1008 outside
// and goes to 320, 76. If it is larger than the area, the offset stops at 0, which keeps the top
// left of the frame, and so the title bar, on screen.
WindowPosition centredIn(const DesktopArea& usable, WindowSize size, const FrameExtents& frame) {
  const int outerWidth = size.width + frame.left + frame.right;
  const int outerHeight = size.height + frame.top + frame.bottom;
  return WindowPosition{usable.x + frame.left + std::max(0, (usable.width - outerWidth) / 2),
                        usable.y + frame.top + std::max(0, (usable.height - outerHeight) / 2)};
}

DesktopArea usableDesktop() {
  SDL_Rect usable{};
  // SDL returns 0 for success. An empty rectangle is treated like a failure.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {};
  return DesktopArea{usable.x, usable.y, usable.w, usable.h};
}

}  // namespace kw58::host
