// The picture a player sees: the graphics layer through the palette with the text layer drawn
// over it. A graphics pixel shows its palette entry with each level L as 17 * L; a glyph pixel
// shows its cell's text colour at full intensity; every other pixel of a cell shows the
// graphics. The text cursor is not part of the picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "console/screen_model.h"

namespace kw58::console {

inline constexpr std::size_t kRgbImageBytes =
    static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3;

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row by row from the top, red, green, blue per pixel
};

RgbImage composeRgb(const ScreenModel& screen);

// Into a caller's buffer of exactly kRgbImageBytes, so a host can compose every frame without
// allocating.
void composeRgb(const ScreenModel& screen, std::span<std::uint8_t> rgb);

// Only the bands of pixel rows under the text rows that `bands` marks (row 1 first), the rest
// of `rgb` left as it is: a picture composed before and kept, where only those bands changed.
void composeRgbBands(const ScreenModel& screen, std::span<std::uint8_t> rgb,
                     const std::array<bool, kTextRows>& bands);

// Into 32-bit pixels 0xFFRRGGBB (usable as XRGB8888 or ARGB8888), 640 per row with
// `pitchPixels` pixels from one row's start to the next, as a locked texture gives them.
void composeXrgb(const ScreenModel& screen, std::uint32_t* pixels, std::size_t pitchPixels);

// A palette value as 0xFFRRGGBB, each level L as 17 * L.
constexpr std::uint32_t paletteXrgb(PaletteValue value) {
  const std::uint32_t red = ((value >> 8) & 0xF) * 17u;
  const std::uint32_t green = ((value >> 4) & 0xF) * 17u;
  const std::uint32_t blue = (value & 0xF) * 17u;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

}  // namespace kw58::console
