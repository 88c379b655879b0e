// Where the roster puts each slime: both frames of slime k share a top edge and a text row, one
// slime every 32 pixels (two text rows) down the left part of the screen.
#pragma once

namespace kw58::roster {

inline constexpr int kSlimeCount = 10;

inline constexpr int kFrameAX = 50;
inline constexpr int kFrameBX = 82;
inline constexpr int kLabelColumn = 2;
inline constexpr int kNameColumn = 15;

// Top edge of slime k's two frames: 40, 72, ..., 328.
constexpr int slimeTop(int slime) {
  return 32 * slime + 8;
}

// Text row of slime k's label and name: 4, 6, ..., 22 (the lower two thirds of its frames).
constexpr int slimeTextRow(int slime) {
  return 2 * slime + 2;
}

}  // namespace kw58::roster
