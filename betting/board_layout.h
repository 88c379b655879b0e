// Where the pair list of the odds board sits: shared by the board and by the purchase that
// writes stakes into it and moves the cursor over it.
#pragma once

#include "console/colours.h"
#include "console/console.h"

namespace kw58::betting {

// Pair c uses text row c + kPairRowOffset, rows 5..19.
inline constexpr int kPairRowOffset = 4;
inline constexpr int kLabelColumn = 34;
inline constexpr int kOddsColumn = 47;
inline constexpr int kStakeColumn = 55;

// The cursor box of pair c runs from (kCursorLeft, cursorBoxTop(c)) to
// (kCursorRight, cursorBoxTop(c) + kCursorBoxHeight - 1), one pixel below the pair's text row.
inline constexpr int kCursorLeft = 225;
inline constexpr int kCursorRight = 590;
inline constexpr int kCursorBoxHeight = 16;
constexpr int cursorBoxTop(int pair) {
  return 16 * pair + 49;
}

inline constexpr int kCursorColour = console::kRed;
inline constexpr int kEraseColour = console::kBlack;  // the pair panel's

// The money box line, written by the board and again on every pass of the betting loop.
inline constexpr int kMoneyRow = 3;
inline constexpr int kMoneyColumn = 55;

// Writes the money box line; a purchase makes the figure narrower, and none of the wider one
// before it stays (odds_board.cpp).
void showMoneyBox(console::Console& console, float money);

inline constexpr int kTextWhite = console::kWhite;

}  // namespace kw58::betting
