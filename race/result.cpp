// The result: the winning pair, its payout, the result lines and the next-action menu.
#include <algorithm>

#include "race/race.h"
#include "race/race_layout.h"
#include "race/race_texts.h"
#include "record/bet_combo.h"

namespace kw58::race {
namespace {

using console::Console;
using console::LineEnd;

inline constexpr int kPromptColour = console::kRed;
inline constexpr int kPromptRow = 23;
inline constexpr int kMenuRow = 21;
inline constexpr int kMenuColumn = 5;

// Rows 19..23 are blanked from column 1 to the last: the money line, the bet summary and the
// prompt go, the boxes, lanes, runners and ranks stay. The summary's last column reaches
// column 79 with a stake as wide as % 1247179E+07, so a blank of 77 columns would leave its
// last two digits beside the result.
inline constexpr int kFirstBlankRow = 19;
inline constexpr int kLastBlankRow = 23;

inline constexpr int kResultColumn = 35;
inline constexpr int kPairRow = 20;
inline constexpr int kPayoutRow = 22;
inline constexpr int kMoneyRow = 23;
inline constexpr float kDividendStake = 100;  // the dividend shows what 100 would pay

constexpr console::KeyRow kAnyKeyRows[] = {{"space", ""}};
constexpr console::KeyTable kAnyKeys{"result", "any-key", "", true, false, kAnyKeyRows, {}};
constexpr console::KeyRow kChoiceRows[] = {
    {"g", "Start", "Start"}, {"r", "Reset", "Reset"}, {"q", "Quit", "Quit"}};
constexpr console::KeyTable kChoiceKeys{"result", "choice", "", false, false, kChoiceRows, {}};

// Kept: The key that ends "Push Any Key" is used up there
// The menu that follows polls afresh, so a Q pressed to end the wait does not quit.
void waitForAnyKey(game::GameState& game, Console& console) {
  do {
    console.setTextColor(kPromptColour);
    game.lastKey = console.pollKey(kAnyKeys);
    console.locate(kPromptRow, kMenuColumn);
    console.printText(texts::kPushAnyKey.in(console.language()), LineEnd::Yes);
  } while (kAnyKeys.rowOf(game.lastKey) == nullptr);
}

void showResultLines(const game::GameState& game, const betting::BetCombo& winner,
                     Console& console) {
  console.locate(kPairRow, kResultColumn);
  console.printText(texts::kPairLead.in(console.language()), LineEnd::No);
  console.printText(winner.label, LineEnd::No);
  console.printText(texts::kDividend.in(console.language()), LineEnd::No);
  console.printNumber(winner.odds * kDividendStake, LineEnd::Yes);
  console.locate(kPayoutRow, kResultColumn);
  console.printUsing(texts::kPayoutLine.in(console.language()), winner.odds * winner.stake,
                     LineEnd::Yes);
  console.locate(kMoneyRow, kResultColumn);
  console.printUsing(texts::kResultMoney.in(console.language()), game.money, LineEnd::Yes);
}

}  // namespace

int winningCombo(const game::Race& race) {
  int first = 0;
  int second = 0;
  for (int b = 1; b <= kRunnerCount; ++b) {
    if (race.runners[b].rank == 1) first = b;
    if (race.runners[b].rank == 2) second = b;
  }
  // An unfinished race has no winning pair; comboIndex refuses the missing bracket.
  return betting::comboIndex(std::min(first, second), std::max(first, second));
}

game::FlowState showResult(game::GameState& game, Console& console) {
  const int winner = winningCombo(game.race);
  waitForAnyKey(game, console);
  console.setTextColor(kTextWhite);
  for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) {
    console.locate(row, 1);
    // printSpaces takes at most 79: the last column is one more. No line end follows, so the
    // cursor waits at the pending wrap until the next locate.
    console.printSpaces(console::kTextColumns - 1);
    console.printSpaces(1);
  }
  // The odds multiply the whole stake, and that sum is all that comes back; the stakes on the
  // other pairs were taken at purchase.
  const betting::BetCombo& combo = game.betting.combos[winner];
  const float payout = combo.odds * combo.stake;
  game.money = game.money + payout;
  // Told at once: a game left on the result is kept with the money it shows.
  console.tell(console::MoneyHeld{game.money});
  showResultLines(game, combo, console);
  for (;;) {
    game.lastKey = console.pollKey(kChoiceKeys);
    console.setTextColor(kPromptColour);
    console.locate(kMenuRow, kMenuColumn);
    console.printText(texts::kMenuStart.in(console.language()), LineEnd::Yes);
    console.locate(kPromptRow, kMenuColumn);
    console.printText(texts::kMenuQuit.in(console.language()), LineEnd::Yes);
    // Tested in this order: G, then Q, then R.
    if (kChoiceKeys.takes(game.lastKey, "g")) return game::FlowState::NextRace;
    if (kChoiceKeys.takes(game.lastKey, "q")) return game::FlowState::Quit;
    if (kChoiceKeys.takes(game.lastKey, "r")) return game::FlowState::Title;
  }
}

console::KeyTables resultKeyTables() {
  return {&kAnyKeys, &kChoiceKeys};
}

}  // namespace kw58::race
