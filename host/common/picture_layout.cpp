#include "host/common/picture_layout.h"

#include <algorithm>

#include "console/screen_model.h"

namespace kw58::host {

namespace {

using console::kScreenHeight;
using console::kScreenWidth;

// 640 x 400 shown at 4:3 is 640 x 480: each pixel row 1.2 pixels high.
constexpr int kTallHeight = 480;
// A 4:3 area is a whole number of 4 x 3 blocks, so its width and height are both whole.
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;

int ceilDiv(int a, int b) {
  return (a + b - 1) / b;
}

PictureLayout squareLayout(int outputWidth, int outputHeight) {
  // A window smaller than the picture still shows it unscaled, cut at the edges.
  const int scale = std::max(1, std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight));
  PictureLayout layout;
  layout.picture.width = kScreenWidth * scale;
  layout.picture.height = kScreenHeight * scale;
  layout.repeatX = scale;
  layout.repeatY = scale;
  return layout;
}

PictureLayout tallLayout(int outputWidth, int outputHeight) {
  const int blocks =
      std::max(1, std::min(outputWidth / kAspectWidth, outputHeight / kAspectHeight));
  PictureLayout layout;
  layout.picture.width = blocks * kAspectWidth;
  layout.picture.height = blocks * kAspectHeight;
  // Repeat at least up to the final size, so the last step only ever shrinks a little.
  layout.repeatX = std::max(1, ceilDiv(layout.picture.width, kScreenWidth));
  layout.repeatY = std::max(1, ceilDiv(layout.picture.height, kScreenHeight));
  layout.interpolated = layout.repeatX * kScreenWidth != layout.picture.width ||
                        layout.repeatY * kScreenHeight != layout.picture.height;
  return layout;
}

}  // namespace

WindowSize windowSizeFor(PixelShape shape, int scale) {
  const int n = scale < 1 ? kDefaultScale : scale;
  return WindowSize{kScreenWidth * n,
                    (shape == PixelShape::Square ? kScreenHeight : kTallHeight) * n};
}

PictureLayout layoutPicture(int outputWidth, int outputHeight, PixelShape shape) {
  PictureLayout layout = shape == PixelShape::Square ? squareLayout(outputWidth, outputHeight)
                                                     : tallLayout(outputWidth, outputHeight);
  layout.picture.x = (outputWidth - layout.picture.width) / 2;
  layout.picture.y = (outputHeight - layout.picture.height) / 2;
  return layout;
}

PixelRect cellRect(const PictureLayout& layout, int row, int column) {
  const PixelRect& picture = layout.picture;
  const auto edgeX = [&](int x) { return picture.x + x * picture.width / kScreenWidth; };
  const auto edgeY = [&](int y) { return picture.y + y * picture.height / kScreenHeight; };
  const int left = edgeX((column - 1) * console::kCellWidth);
  const int top = edgeY((row - 1) * console::kCellHeight);
  return PixelRect{left, top, edgeX(column * console::kCellWidth) - left,
                   edgeY(row * console::kCellHeight) - top};
}

}  // namespace kw58::host
