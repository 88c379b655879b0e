// The result: the winning pair from the ranks, the payout of odds x stake, the result lines and
// the next-action menu.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "race/race.h"
#include "tests/support/race_bench.h"

namespace kw58::race {
namespace {

using testing::expectTranscript;
using testing::RaceBench;

// Checks how finishing ranks become money and a next step. winningCombo is tested on the ranks
// alone, then showResult runs with scripted keys on a race that FinishedRace puts into its final
// state by hand. A FinishedRace is used in a fixed order: construct it, book stakes, call
// drawScreen, then show. The first key ends the wait and lets the payout happen, and later keys
// choose from the menu. Each table case builds a fresh game, so no money or stake carries over to
// the next.
void setRanks(game::GameState& game, const std::array<int, 6>& ranks) {
  for (int b = 1; b <= 6; ++b) game.race.runners[b].rank = static_cast<float>(ranks[b - 1]);
}

// Pairs are numbered with the lower bracket first: 1-2 to 1-6 are 1 to 5, 2-3 to 2-6 are 6 to 9,
// and 5-6 is 15. With ranks {3, 2, 4, 1, 5, 6}, bracket 4 is first and bracket 2 second, so the
// pair is 2-4, index 7.
TEST(WinningComboTest, PairOfTheFirstTwoInEitherOrder) {
  struct Case {
    const char* name;
    std::array<int, 6> ranks;  // rank of brackets 1..6
    int combo;
  };
  const Case cases[] = {
      {"1st 4, 2nd 2", {3, 2, 4, 1, 5, 6}, 7},   // "2 - 4"
      {"1st 6, 2nd 5", {3, 4, 5, 6, 2, 1}, 15},  // "5 - 6"
      {"1st 1, 2nd 2", {1, 2, 3, 4, 5, 6}, 1},  {"1st 2, 2nd 1", {2, 1, 3, 4, 5, 6}, 1},
      {"1st 1, 2nd 6", {1, 3, 4, 5, 6, 2}, 5},  {"1st 5, 2nd 3", {6, 5, 2, 4, 1, 3}, 11},
      {"1st 4, 2nd 3", {6, 5, 2, 1, 4, 3}, 10}, {"1st 2, 2nd 6", {6, 1, 5, 4, 3, 2}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::GameState game;
    setRanks(game, c.ranks);
    EXPECT_EQ(winningCombo(game.race), c.combo);
  }
}

// Both places must be known. A new game without ranks throws, and so does a race where only
// bracket 1 has finished, since rank 0 is not a second place.
TEST(WinningComboTest, UnfinishedRaceHasNoWinner) {
  game::GameState game;
  EXPECT_THROW(winningCombo(game.race), std::out_of_range);
  setRanks(game, {1, 0, 0, 0, 0, 0});
  EXPECT_THROW(winningCombo(game.race), std::out_of_range);
}

// A finished race on screen: runners at 514 with their ranks, odds c + 2 on pair c.
struct FinishedRace {
  explicit FinishedRace(float money, const std::array<int, 6>& ranks) : bench(money), ranks(ranks) {
    // Odds differ on every pair, so a payout taken from the wrong pair shows up as a wrong amount:
    // pair 7 has odds 9, pair 15 has odds 17.
    for (int c = 1; c <= 15; ++c) bench.game.betting.combos[c].odds = static_cast<float>(c + 2);
  }

  void drawScreen() {
    bench.run([&] {
      drawRaceScreen(bench.game, bench.console);
      return game::FlowState::RaceRun;
    });
    setRanks(bench.game, ranks);
    // Six ranks, 1 to 6, have been given out, so the next one would be 7.
    bench.game.race.nextRank = 7;
    for (int b = 1; b <= 6; ++b) bench.game.race.runners[b].x = 514;
  }

  std::optional<game::FlowState> show(const std::vector<console::KeyText>& keys) {
    return bench.run([&] { return showResult(bench.game, bench.console); }, keys);
  }

  RaceBench bench;
  std::array<int, 6> ranks;
};

// The payout is stake times odds, added to the money left after betting: 100 on pair 7 gives 100 x
// 9 = 900, and 4900 + 900 = 5800. The 配当 figure is the return on 100, whatever was staked. A stake
// of 12.5 at odds 3 pays 37.5, shown as 38 but booked unrounded, so 4987.5 becomes exactly 5025.
// Nine digits overflow the number field, which then prints a leading %.
TEST(ShowResultTest, PaysOddsTimesStake) {
  struct Case {
    const char* name;
    std::array<int, 6> ranks;
    int stakedPair;
    float stake;
    float moneyBefore;  // after the stake was taken
    float moneyAfter;
    const char* pairLine;  // row 20 from column 35
    const char* payout;    // row 22 from column 35
    const char* money;     // row 23 from column 35
  };
  const Case cases[] = {
      {"100 on the winner at odds 9",
       {3, 2, 4, 1, 5, 6},
       7,
       100,
       4900,
       5800,
       "枠番   2 - 4         配当  900 ",
       "払戻金       900",
       "所持金      5800"},
      {"stake on another pair",
       {3, 2, 4, 1, 5, 6},
       8,
       100,
       4900,
       4900,
       "枠番   2 - 4         配当  900 ",
       "払戻金         0",
       "所持金      4900"},
      {"fraction at odds 3",
       {2, 1, 3, 4, 5, 6},
       1,
       12.5,
       4987.5,
       5025,
       "枠番   1 - 2         配当  300 ",
       "払戻金        38",
       "所持金      5025"},
      {"everything lost",
       {1, 3, 4, 5, 6, 2},
       15,
       5000,
       0,
       0,
       "枠番   1 - 6         配当  700 ",
       "払戻金         0",
       "所持金         0"},
      {"all on the winner at odds 17",
       {6, 5, 4, 3, 2, 1},
       15,
       5000,
       0,
       85000,
       "枠番   5 - 6         配当  1700 ",
       "払戻金     85000",
       "所持金     85000"},
      {"money past eight digits",
       {6, 5, 4, 3, 2, 1},
       15,
       9000000,
       0,
       153000000,
       "枠番   5 - 6         配当  1700 ",
       "払戻金  %153000000",
       "所持金  %153000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinishedRace race(c.moneyBefore, c.ranks);
    race.bench.game.betting.combos[c.stakedPair].stake = c.stake;
    race.drawScreen();
    EXPECT_EQ(race.show({" ", "g"}), game::FlowState::NextRace);
    EXPECT_EQ(race.bench.game.money, c.moneyAfter);
    const std::string pairLine = c.pairLine;
    // Column 35 is offset 34 only while everything to its left takes one byte per cell. Lengths
    // are counted in bytes, because the Japanese characters take several each.
    EXPECT_EQ(race.bench.textRow(20).substr(34, pairLine.size()), pairLine);
    EXPECT_EQ(race.bench.textRow(22).substr(34, std::string(c.payout).size()), c.payout);
    EXPECT_EQ(race.bench.textRow(23).substr(34, std::string(c.money).size()), c.money);
    EXPECT_EQ(race.bench.game.betting.combos[c.stakedPair].stake, c.stake) << "stakes stay booked";
  }
}

// Two stakes are booked but only pair 7 wins, so 3900 + 100 x 9 = 4800; the 1000 on pair 1 adds
// nothing.
TEST(ShowResultTest, ScreenAfterThePayoutMatchesTranscript) {
  FinishedRace race(3900, {3, 2, 4, 1, 5, 6});
  race.bench.game.betting.combos[7].stake = 100;
  race.bench.game.betting.combos[1].stake = 1000;
  race.drawScreen();
  // No race is run here, so the places the transcript expects beside the lanes are printed by
  // hand, bracket 3 on row 9 for example.
  for (int b = 1; b <= 6; ++b) {
    const int row = std::array{4, 6, 9, 11, 14, 16}[b - 1];
    race.bench.console.locate(row, 72);
    race.bench.console.printNumber(race.bench.game.race.runners[b].rank, console::LineEnd::No);
    race.bench.console.printText(" \x92\x85", console::LineEnd::Yes);
  }
  // Sampled before the result is shown, so the later comparison needs no fixed colour for this
  // spot.
  const std::uint8_t laneBefore = race.bench.pixel(520, 50);
  EXPECT_EQ(race.show({"x", "G"}), game::FlowState::NextRace);
  expectTranscript(race.bench.screen(), "result/paid.txt");
  EXPECT_EQ(race.bench.game.money, 4800);
  // Result lines in white; the menu in red, which stays set.
  EXPECT_EQ(race.bench.screen().cell(20, 35).colour, 7);
  EXPECT_EQ(race.bench.screen().cell(23, 35).colour, 7);
  EXPECT_EQ(race.bench.screen().cell(21, 5).colour, 4);
  EXPECT_EQ(race.bench.screen().cell(23, 5).colour, 4);
  EXPECT_EQ(race.bench.screen().textColour, 4);
  // The graphics stay: the boxes, the lanes and the runners.
  EXPECT_EQ(race.bench.pixel(9, 317), 6);
  EXPECT_EQ(race.bench.pixel(189, 284), 6);
  EXPECT_EQ(race.bench.pixel(520, 50), laneBefore);
}

// Without any key showResult never gets past its first wait, so run yields nullopt. Pair 7 would
// pay 900, which makes an early payout visible in the money.
TEST(ShowResultTest, WaitsForAKeyBeforePaying) {
  FinishedRace race(4900, {3, 2, 4, 1, 5, 6});
  race.bench.game.betting.combos[7].stake = 100;
  race.drawScreen();
  EXPECT_EQ(race.bench.run([&] { return showResult(race.bench.game, race.bench.console); }, {}, 2),
            std::nullopt);
  EXPECT_EQ(race.bench.game.money, 4900) << "no payout before the key";
  EXPECT_EQ(race.bench.cells(23, 5, 17), "Push Any Key     ");
  EXPECT_EQ(race.bench.screen().cell(23, 5).colour, 4);
  EXPECT_EQ(race.bench.cells(19, 28, 13), "1 - 2       0") << "summary still shown";
}

// The first key is used up by the wait whatever it is, so {"q", "g"} starts the next race instead
// of quitting. After that, keys outside the menu are skipped, and both letter cases count.
TEST(ShowResultTest, NextActionKeys) {
  struct Case {
    const char* name;
    std::vector<console::KeyText> keys;
    std::optional<game::FlowState> next;
  };
  const Case cases[] = {
      {"g", {" ", "g"}, game::FlowState::NextRace},
      {"G", {" ", "G"}, game::FlowState::NextRace},
      {"q", {" ", "q"}, game::FlowState::Quit},
      {"Q", {" ", "Q"}, game::FlowState::Quit},
      {"r", {" ", "r"}, game::FlowState::Title},
      {"R", {" ", "R"}, game::FlowState::Title},
      {"other keys first",
       {" ", "x", "P", "1", console::KeyText(console::keys::kDown), "\r", "R"},
       game::FlowState::Title},
      {"the first key only ends the wait", {"q", "g"}, game::FlowState::NextRace},
      {"a key already waiting", {"g", "g"}, game::FlowState::NextRace},
      {"no menu key", {" ", "s", "t"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinishedRace race(4900, {2, 1, 3, 4, 5, 6});
    race.drawScreen();
    EXPECT_EQ(race.show(c.keys), c.next);
    EXPECT_EQ(race.bench.cells(21, 5, 18), "G:Start  R:Reset  ");
    // The menu line replaces the longer "Push Any Key" prompt, so the trailing blanks prove that
    // its rest was erased.
    EXPECT_EQ(race.bench.cells(23, 5, 17), "Q:Quit           ");
  }
}

}  // namespace
}  // namespace kw58::race
