// The twenty frames of slime artwork and how they are put on screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "console/console.h"

namespace kw58::roster {

inline constexpr int kFrameSize = 24;
inline constexpr int kFrameCount = 20;
inline constexpr int kFramePixels = kFrameSize * kFrameSize;

// The artwork uses colours 0..8 only; colour 8 (grey) belongs to slime NO.8 alone.
inline constexpr int kHighestArtColour = 8;

// Colour numbers 0..8, row 0 at the top.
using SpriteFrame = std::array<std::array<std::uint8_t, kFrameSize>, kFrameSize>;

// The pictures are written one text row per pixel row, one character per pixel:
//   '.'  colour 0 (black, the frame's background)
//   '1'..'8'  the colour of that number (1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
//             6 yellow, 7 white, 8 grey)
// Any other character, or a row or picture of the wrong size, fails the build.
constexpr std::uint8_t colourOfPixelChar(char c) {
  if (c == '.') return 0;
  if (c >= '1' && c <= '0' + kHighestArtColour) return static_cast<std::uint8_t>(c - '0');
  throw std::invalid_argument("sprite picture: unknown pixel character");
}

using FramePicture = std::array<std::string_view, kFrameSize>;

constexpr SpriteFrame frameFromPicture(const FramePicture& rows) {
  SpriteFrame frame{};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].size() != kFrameSize) {
      throw std::invalid_argument("sprite picture: a row is not 24 pixels wide");
    }
    for (std::size_t column = 0; column < kFrameSize; ++column) {
      frame[row][column] = colourOfPixelChar(rows[row][column]);
    }
  }
  return frame;
}

// Frame 2k - 2 is slime k's standing frame A, frame 2k - 1 its stepping frame B.
extern const std::array<SpriteFrame, kFrameCount> kSpriteTable;

constexpr int frameAOf(int slime) {
  return 2 * slime - 2;
}
constexpr int frameBOf(int slime) {
  return 2 * slime - 1;
}

// Reads the table as one run of values, frame after frame and row after row, the way the
// artwork is plotted: set it to the first value of a frame and it yields that frame in 576 reads.
class SpriteReader {
 public:
  explicit SpriteReader(int frame) : position_(frame * kFramePixels) {}

  std::uint8_t next() {
    const int frame = position_ / kFramePixels;
    const int row = position_ % kFramePixels / kFrameSize;
    const int column = position_ % kFrameSize;
    ++position_;
    return kSpriteTable.at(frame)[row][column];
  }

 private:
  int position_;
};

// Plots frame `frame` (0..19) pixel by pixel with its top-left pixel at (x0, y0); black
// pixels are plotted too, so the square is never transparent.
void plotFrame(console::Console& console, int frame, int x0, int y0);

}  // namespace kw58::roster
