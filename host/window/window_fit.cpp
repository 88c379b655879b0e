#include "host/window/window_fit.h"

#include <SDL.h>

#include <algorithm>

namespace kw58::host {

namespace {

bool fits(WindowSize size, const DesktopArea& usable) {
  return usable.width == 0 || (size.width + kFrameAllowanceWidth <= usable.width &&
                               size.height + kFrameAllowanceHeight <= usable.height);
}

// The largest scale from `from` down that fits; 1 when none does.
int fittingScale(PixelShape shape, int from, const DesktopArea& usable) {
  for (int scale = from; scale > 1; --scale) {
    if (fits(windowSizeFor(shape, scale), usable)) return scale;
  }
  return 1;
}

// A remembered size, cut down to the desktop but never below the smallest window.
WindowSize fitted(WindowSize size, PixelShape shape, const DesktopArea& usable) {
  const WindowSize smallest = windowSizeFor(shape, 1);
  if (usable.width != 0) {
    size.width = std::min(size.width, usable.width - kFrameAllowanceWidth);
    size.height = std::min(size.height, usable.height - kFrameAllowanceHeight);
  }
  return WindowSize{std::max(size.width, smallest.width), std::max(size.height, smallest.height)};
}

}  // namespace

WindowChoice chooseWindow(const WindowOptions& options,
                          const std::optional<RememberedWindow>& remembered,
                          const DesktopArea& usable) {
  WindowChoice choice;
  const bool rememberedSquare = options.scale == 0 && remembered && remembered->square;
  if (options.square || rememberedSquare) choice.shape = PixelShape::Square;
  choice.fullscreen =
      options.fullscreen || (options.scale == 0 && remembered && remembered->fullscreen);

  if (options.scale != 0) {
    const int scale = fittingScale(choice.shape, options.scale, usable);
    choice.size = windowSizeFor(choice.shape, scale);
    if (scale != options.scale) {
      choice.notice = "kw58: --scale " + std::to_string(options.scale) + " does not fit the " +
                      std::to_string(usable.width) + " x " + std::to_string(usable.height) +
                      " desktop; the window opens at --scale " + std::to_string(scale) + "\n";
    }
  } else if (remembered && remembered->square == (choice.shape == PixelShape::Square)) {
    choice.size = fitted(WindowSize{remembered->width, remembered->height}, choice.shape, usable);
  } else {
    choice.size = windowSizeFor(choice.shape, fittingScale(choice.shape, kDefaultScale, usable));
  }
  return choice;
}

WindowPosition centredIn(const DesktopArea& usable, WindowSize size) {
  const int frameHeight = size.height + kFrameAllowanceHeight;
  return WindowPosition{
      usable.x + std::max(0, (usable.width - size.width) / 2),
      usable.y + kFrameAllowanceHeight + std::max(0, (usable.height - frameHeight) / 2)};
}

DesktopArea usableDesktop() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {};
  return DesktopArea{usable.x, usable.y, usable.w, usable.h};
}

}  // namespace kw58::host
