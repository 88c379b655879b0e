// The odds board: the six entered slimes, the fifteen pairs with fresh odds, the key help, the
// stake entry frame and the money box.
#include <array>

#include "betting/betting.h"
#include "betting/betting_texts.h"
#include "betting/board_layout.h"
#include "console/colours.h"
#include "frame/screen_frame.h"
#include "record/combo_table.h"

namespace kw58::betting {
namespace {

using console::Console;
using console::LineEnd;

inline constexpr float kOddsBase = 3;
inline constexpr float kOddsSpan = 20;

// Top edge of each bracket's picture in the left panel, brackets 1..6.
// clang-format off
inline constexpr std::array<int, 6> kBoardPictureY = {
    25,   // bracket 1
    80,   // bracket 2
    120,  // bracket 3
    170,  // bracket 4
    220,  // bracket 5
    265,  // bracket 6
};
// clang-format on
inline constexpr int kBoardPictureX = 50;
inline constexpr int kBracketNumberColumn = 2;
inline constexpr int kHalfNameColumn = 15;
inline constexpr int kHeadingRow = 4;
inline constexpr int kHelpColumn = 35;
inline constexpr int kCursorHelpRow = 21;
inline constexpr int kKeyHelpRow = 22;

inline constexpr int kFrameColour = console::kYellow;
inline constexpr int kPanelColour = console::kBlack;
inline constexpr int kMoneyBoxColour = console::kGreen;
inline constexpr int kEntryFrameColour = console::kRed;

void drawEntrants(const game::GameState& game, Console& console) {
  console.fillBox(10, 10, 200, 310, kPanelColour);
  console.drawBox(9, 9, 201, 311, kFrameColour);
  for (int b = 1; b <= 6; ++b) {
    // XOR onto the panel just filled black, so the captures show unchanged.
    console.xorBlit(kBoardPictureX, kBoardPictureY[static_cast<std::size_t>(b - 1)],
                    game.brackets[b].frameA);
  }
  for (int b = 1; b <= 6; ++b) {
    console.locate(3 * b, kBracketNumberColumn);
    console.printNumber(static_cast<float>(b), LineEnd::Yes);
    console.locate(3 * b, kHalfNameColumn);
    console.printText(game.brackets[b].halfName, LineEnd::Yes);
  }
}

// The odds are the first fifteen draws after the reseed, in index order: nothing else on this
// screen may draw a random number, or a board at a given clock would no longer be repeatable.
void drawPairs(game::GameState& game, Console& console) {
  console.fillBox(220, 10, 600, 310, kPanelColour);
  console.drawBox(219, 9, 601, 311, kFrameColour);
  console.locate(kHeadingRow, kHelpColumn);
  console.printText(texts::kOddsHeading.in(console.language()), LineEnd::Yes);
  for (int c = 1; c <= kComboCount; ++c) {
    const float odds = console::floor(console.randomUnit() * kOddsSpan + kOddsBase);
    BetCombo& combo = game.betting.combos[c];
    console.locate(c + kPairRowOffset, kLabelColumn);
    console.printText(combo.label, LineEnd::Yes);
    console.locate(c + kPairRowOffset, kOddsColumn);
    console.printNumber(odds, LineEnd::Yes);
    combo.odds = odds;
  }
}

void drawHelpAndBoxes(const game::GameState& game, Console& console) {
  console.locate(kCursorHelpRow, kHelpColumn);
  console.printText(texts::kCursorHelp.in(console.language()), LineEnd::Yes);
  // The frame around text row 23, where stakes are typed.
  console.fillBox(251, 352, 559, 369, kPanelColour);
  console.drawBox(250, 351, 560, 370, kEntryFrameColour);
  console.locate(kKeyHelpRow, kHelpColumn);
  console.printText(texts::kKeyHelp.in(console.language()), LineEnd::Yes);
  console.drawBox(420, 30, 587, 50, kMoneyBoxColour);
  showMoneyBox(console, game.money);
}

}  // namespace

void showMoneyBox(Console& console, float money) {
  console.locate(kMoneyRow, kMoneyColumn);
  // A figure wider than its field runs on past it ("%" and the digits, or a power of ten);
  // written plainly, the 0 left after staking a balance of %25768159232 would read 09232.
  console.printUsingInPlace(texts::kMoneyBox.in(console.language()), money, LineEnd::Yes);
}

game::FlowState showOddsBoard(game::GameState& game, Console& console) {
  console.setTextColor(kTextWhite);
  console.clearScreen();
  console.reseedFromClock();
  for (BetCombo& combo : game.betting.combos) {
    combo.odds = 0;
    combo.stake = 0;
  }
  frame::drawScreenFrame(console);
  drawEntrants(game, console);
  drawPairs(game, console);
  game.betting.cursor = 1;
  const int top = cursorBoxTop(1);
  console.drawBox(kCursorLeft, top, kCursorRight, top + kCursorBoxHeight - 1, kCursorColour);
  drawHelpAndBoxes(game, console);
  return game::FlowState::Betting;
}

}  // namespace kw58::betting
