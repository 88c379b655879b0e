// The twenty frames of slime artwork and how they are put on screen.
#pragma once

#include <array>
#include <cstdint>

#include "console/console.h"

namespace kw58::roster {

inline constexpr int kFrameSize = 24;
inline constexpr int kFrameCount = 20;

// Colour numbers 0..8, row 0 at the top.
using SpriteFrame = std::array<std::array<std::uint8_t, kFrameSize>, kFrameSize>;

extern const std::array<SpriteFrame, kFrameCount> kSpriteTable;

// Plots frame `frame` (0..19) pixel by pixel with its top-left pixel at (x0, y0).
void plotFrame(console::Console& console, int frame, int x0, int y0);

}  // namespace kw58::roster
