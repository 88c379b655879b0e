// The betting loop on the odds board: the cursor over the fifteen pairs and the purchase of a
// stake through the one-row entry field of text row 23.
#include "betting/betting.h"
#include "betting/betting_texts.h"
#include "betting/board_layout.h"

namespace kw58::betting {
namespace {

using console::Console;
using console::KeyText;
using console::LineEnd;

inline constexpr int kEntryRow = 23;
inline constexpr int kEntryColumn = 35;
inline constexpr int kBelowEntryRow = 24;

// clang-format off
constexpr console::KeyRow kBoardRows[] = {
    {"up", ""}, {"down", ""}, {"p", "購入", "Buy"}, {"g", "Start", "Start"}, {"q", "Quit", "Quit"}};
// clang-format on
constexpr console::KeyTable kBoardKeys{"board", "", "", false, false, kBoardRows, {}};

// Special keys arrive as byte 0 and a code; only the code is looked at.
char cursorCode(std::string_view token) {
  return kBoardKeys.keyOf(token)[1];
}

void drawCursorBox(Console& console, int top, int colour) {
  console.drawBox(kCursorLeft, top, kCursorRight, top + kCursorBoxHeight - 1, colour);
}

BetCombo& comboUnderCursor(game::Betting& betting) {
  return betting.combos[static_cast<int>(betting.cursor)];
}

void purchaseStake(game::GameState& game, Console& console) {
  const int pair = static_cast<int>(game.betting.cursor);
  float amount = 0;
  for (;;) {
    // A one-row window: every line end on row 23, the prompt's and the console's own messages
    // included, blanks the row, so a refused amount leaves nothing behind.
    console.setScrollWindow(kEntryRow, kEntryRow);
    console.locate(kEntryRow, kEntryColumn);
    console.printText(texts::kEntryRowClear.in(console.language()), LineEnd::Yes);
    amount = console.inputNumber(texts::kStakePrompt.in(console.language()));
    // Refused without a word: below 0, or more than the money held. Written so that a value
    // that compares false both ways could never be booked either.
    const bool acceptable = amount >= 0 && game.money - amount >= 0;
    if (acceptable) break;
    console.tell(console::EntryRefused{amount < 0 ? console::EntryRefusal::BelowZero
                                                  : console::EntryRefusal::MoreThanMoney});
  }
  comboUnderCursor(game.betting).stake = amount;
  game.money = game.money - amount;
  console.tell(console::MoneyHeld{game.money});
  console.setScrollWindow();
  console.locate(pair + kPairRowOffset, kStakeColumn);
  console.printUsing(texts::kStakeField.in(console.language()), amount, LineEnd::Yes);
  console.locate(kBelowEntryRow, kEntryColumn);
  console.printText(texts::kRow24Clear.in(console.language()), LineEnd::Yes);
}

}  // namespace

void moveCursorUp(game::GameState& game, Console& console) {
  game.betting.cursor = game.betting.cursor - 1;
  if (game.betting.cursor == 0) game.betting.cursor = 1;
  const int top = cursorBoxTop(static_cast<int>(game.betting.cursor));
  // Kept: Up on pair 1 and down on pair 15 redraw the cursor box where it already is
  // On pair 1 this erases an outline at pair 2's place where none is drawn: nothing visible
  // changes. Down on pair 15 does the same at pair 14's place.
  drawCursorBox(console, top + kCursorBoxHeight, kEraseColour);
  drawCursorBox(console, top, kCursorColour);
}

void moveCursorDown(game::GameState& game, Console& console) {
  game.betting.cursor = game.betting.cursor + 1;
  if (game.betting.cursor == kComboCount + 1) game.betting.cursor = kComboCount;
  const int top = cursorBoxTop(static_cast<int>(game.betting.cursor));
  drawCursorBox(console, top - kCursorBoxHeight, kEraseColour);
  drawCursorBox(console, top, kCursorColour);
}

game::FlowState runBetting(game::GameState& game, Console& console) {
  for (;;) {
    game.lastKey = console.pollKey(kBoardKeys);
    if (kBoardKeys.takes(game.lastKey, "g")) return game::FlowState::RaceRun;
    if (kBoardKeys.takes(game.lastKey, "q")) return game::FlowState::Quit;
    // Kept: The cursor keys are told apart by their second byte only
    // So a double-width character from an input method whose second byte is "H" or "P" moves the
    // cursor like the arrow keys.
    if (game.lastKey.size() >= 2) {
      const char code = game.lastKey[1];
      if (code == cursorCode("up")) moveCursorUp(game, console);
      if (code == cursorCode("down")) moveCursorDown(game, console);
    }
    if (kBoardKeys.takes(game.lastKey, "p")) {
      // One purchase per pair per race: a bought pair can be neither raised nor withdrawn.
      // Kept: P on a pair already bought skips writing the money box on that pass
      if (comboUnderCursor(game.betting).stake != 0) continue;
      purchaseStake(game, console);
    }
    showMoneyBox(console, game.money);
  }
}

console::KeyTables boardKeyTables() {
  return {&kBoardKeys};
}

}  // namespace kw58::betting
