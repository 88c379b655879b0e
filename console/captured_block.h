// A rectangle of graphics indices taken by captureBlock and drawn by xorBlit.
#pragma once

#include <cstdint>
#include <vector>

namespace kw58::console {

struct CapturedBlock {
  int width = 0;  // 0 while empty
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height indices, row by row from the top

  bool empty() const { return width == 0 || height == 0; }
  std::uint8_t at(int i, int j) const { return pixels[j * width + i]; }

  friend bool operator==(const CapturedBlock&, const CapturedBlock&) = default;
};

}  // namespace kw58::console
