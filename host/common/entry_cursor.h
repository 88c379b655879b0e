// The line-entry cursor as the window and the page draw it over the picture: an underline over
// the two lowest pixel rows of its text cell, in the cell's text colour, on for a half period
// and off for as long; a change (a typed character) starts it visible.
#pragma once

#include <algorithm>
#include <chrono>

#include "console/screen_model.h"
#include "host/common/picture_layout.h"

namespace kw58::host {

inline constexpr int kEntryCursorRows = 2;
inline constexpr std::chrono::milliseconds kEntryCursorBlinkHalfPeriod{300};

// Whether the blinking cursor shows at `sinceChange` after the screen last changed.
constexpr bool entryCursorPhaseOn(std::chrono::nanoseconds sinceChange) {
  return (sinceChange / kEntryCursorBlinkHalfPeriod) % 2 == 0;
}

struct EntryCursor {
  int row = 1;  // the text cell, from 1, kept inside the 80 x 25 cells
  int column = 1;
  PixelRect rect;  // its pixels in the 640 x 400 picture
  console::Rgb colour{};
};

// Where `screen`'s cursor is drawn. Column 81 means the next character wraps; the cursor stays
// in sight at column 80.
inline EntryCursor entryCursorOf(const console::ScreenModel& screen) {
  const int column = std::clamp(screen.cursorColumn, 1, console::kTextColumns);
  const int row = std::clamp(screen.cursorRow, 1, console::kTextRows);
  const PixelRect rect{(column - 1) * console::kCellWidth,
                       row * console::kCellHeight - kEntryCursorRows, console::kCellWidth,
                       kEntryCursorRows};
  return EntryCursor{row, column, rect, console::kTextColours[screen.textColour & 7]};
}

}  // namespace kw58::host
