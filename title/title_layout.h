// Where the title screen puts its menu line, labels and bars; shared by the title set-up, which
// draws the bar outlines, and the settings menus, which fill them.
#pragma once

#include "console/colours.h"

namespace kw58::title {

inline constexpr int kMenuRow = 10;
inline constexpr int kLabelColumn = 17;

// A bar's outline; its inside lies one pixel within on every side.
struct BarOutline {
  int labelRow;
  int top;
  int bottom;
};

inline constexpr int kBarLeft = 220;
inline constexpr int kBarRight = 320;
inline constexpr int kBarOutlineColour = console::kYellow;

// clang-format off
inline constexpr BarOutline kSpeedBar = {12, 182, 187};
inline constexpr BarOutline kRedBar   = {14, 214, 219};
inline constexpr BarOutline kGreenBar = {16, 246, 251};
inline constexpr BarOutline kBlueBar  = {18, 278, 283};
// clang-format on

}  // namespace kw58::title
