// Where the 640 x 400 picture goes in a window of any size, and how it is scaled there. With
// square pixels it is scaled by a whole number only. At 4:3 (each pixel 1 wide and 1.2 high) it
// fills the largest 4:3 area that fits: first every pixel is repeated a whole number of times,
// at least as often as the final size needs, and only that last small step down to the final
// size is interpolated, so edges stay sharp.
#pragma once

namespace kw58::host {

enum class PixelShape { Tall, Square };

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PictureLayout {
  PixelRect picture;  // in the window's pixels, centred; everything else is black
  int repeatX = 1;    // whole-number nearest-neighbour factors applied first
  int repeatY = 1;
  bool interpolated = false;  // whether the repeated picture is then resized linearly

  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

inline constexpr int kDefaultScale = 2;

// The window's client area for a --scale: 640N x 480N, or 640N x 400N with square pixels.
struct WindowSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize windowSizeFor(PixelShape shape, int scale);

PictureLayout layoutPicture(int outputWidth, int outputHeight, PixelShape shape);

// The window pixels that show text cell (row, column), both from 1, under `layout`.
PixelRect cellRect(const PictureLayout& layout, int row, int column);

}  // namespace kw58::host
