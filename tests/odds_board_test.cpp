// The odds board: the layout as the player reads it, the odds as the first fifteen draws after
// the reseed from the clock, and the pair table behind the fifteen indices.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "betting/betting.h"
#include "record/combo_table.h"
#include "tests/support/race_bench.h"

namespace kw58::betting {
namespace {

using testing::expectTranscript;
using testing::RaceBench;

// The odds a board at `time` must show, drawn on a console of its own from the same seed.
std::array<float, kComboCount> oddsDrawnAt(console::TimeOfDay time, std::uint32_t seed) {
  // A separate host and console keep these draws from moving the random sequence of the bench
  // under test.
  host::HeadlessHost host;
  host.setTime(time);
  console::Console console(host);
  console.setSeed(seed);
  // The seed and the clock must both be in place before this call, and the draws must follow
  // directly, because a draw in between would shift all fifteen values.
  console.reseedFromClock();
  std::array<float, kComboCount> odds{};
  // Turns a draw into whole odds: 0.75 * 20 + 3 = 18, and draws from 0 up to just under 1 give 3
  // to 22.
  for (float& value : odds) value = console::floor(console.randomUnit() * 20 + 3);
  return odds;
}

// Runs the board inside the bench and unwraps the resulting state, so it may be used only where
// the board is expected to return normally.
game::FlowState showBoard(RaceBench& bench) {
  return *bench.run([&] { return showOddsBoard(bench.game, bench.console); });
}

TEST(OddsBoardTest, LayoutAtNoonMatchesTranscript) {
  RaceBench bench(4987.5);
  EXPECT_EQ(showBoard(bench), game::FlowState::Betting);
  expectTranscript(bench.screen(), "odds_board/noon.txt");
  // At 12:00:00.50 with the seed's low byte still 0 the first draw gives 18.
  EXPECT_EQ(bench.game.betting.combos[1].odds, 18);
  // Pair p is printed on row p + 4, so pair 1 is on row 5; the odds take the four columns from 47.
  EXPECT_EQ(bench.cells(5, 47, 4), " 18 ");
}

// Repeats the draws on a second console and compares them pair by pair, which fixes the order of
// the draws as well as their formula. The seeds vary the low byte because the result of the reseed
// depends on more than the time.
TEST(OddsBoardTest, OddsAreTheFifteenDrawsAfterTheReseed) {
  struct Case {
    const char* name;
    console::TimeOfDay time;
    std::uint32_t seed;
  };
  const Case cases[] = {
      {"noon, fresh seed", {12, 0, 0, 50}, console::kInitialSeed},
      {"midnight", {0, 0, 0, 0}, console::kInitialSeed},
      {"evening, low byte 0x7f", {21, 47, 3, 99}, 0x1234'7F},
      {"morning, low byte 0xff", {7, 5, 59, 1}, 0xABCD'FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    // Clock and seed go in before the board is shown, since the board reseeds and draws as it
    // opens.
    bench.host.setTime(c.time);
    bench.console.setSeed(c.seed);
    // The counter runs on from whatever was drawn earlier, so only the difference belongs to the
    // board.
    const std::uint64_t drawsBefore = bench.console.stats().randomDraws;
    showBoard(bench);
    EXPECT_EQ(bench.console.stats().randomDraws - drawsBefore, 15u) << "one draw per pair";
    const auto expected = oddsDrawnAt(c.time, c.seed);
    // Pairs count from 1 and the expected array from 0, hence the pair - 1 below.
    for (int pair = 1; pair <= kComboCount; ++pair) {
      SCOPED_TRACE("pair " + std::to_string(pair));
      const float odds = bench.game.betting.combos[pair].odds;
      EXPECT_EQ(odds, expected[static_cast<std::size_t>(pair - 1)]);
      EXPECT_GE(odds, 3);
      EXPECT_LE(odds, 22);
      // Reads the number back from the screen; stoi skips the leading blank and stops at the
      // trailing one, so " 18 " gives 18.
      const int shown = std::stoi(bench.cells(pair + 4, 47, 4));
      EXPECT_EQ(shown, static_cast<int>(odds)) << "the odds as printed";
    }
  }
}

// Two benches with equal clock and seed must agree on every pair, and a third one second later
// must not agree on all.
TEST(OddsBoardTest, SameClockAndSeedDrawSameOddsAndAnotherClockOthers) {
  RaceBench first;
  RaceBench second;
  RaceBench later;
  later.host.setTime({12, 0, 1, 50});
  showBoard(first);
  showBoard(second);
  showBoard(later);
  int differing = 0;
  for (int pair = 1; pair <= kComboCount; ++pair) {
    EXPECT_EQ(first.game.betting.combos[pair].odds, second.game.betting.combos[pair].odds)
        << "pair " << pair;
    // Counts differences instead of expecting one for each pair: with only 20 possible odds, some
    // pairs may match by chance.
    if (first.game.betting.combos[pair].odds != later.game.betting.combos[pair].odds) ++differing;
  }
  EXPECT_GT(differing, 0) << "a second later the clock must give other odds";
}

// Fills the board with leftovers first, so a value that is not reset shows up. The odds of 99 lie
// outside 3 to 22 and cannot be mistaken for a new draw.
TEST(OddsBoardTest, ClearsStakesOfThePreviousRace) {
  RaceBench bench;
  for (BetCombo& combo : bench.game.betting.combos) {
    combo.stake = 250;
    combo.odds = 99;
  }
  bench.game.betting.cursor = 9;
  showBoard(bench);
  EXPECT_EQ(bench.game.betting.cursor, 1);
  for (int pair = 1; pair <= kComboCount; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    EXPECT_EQ(bench.game.betting.combos[pair].stake, 0);
    EXPECT_NE(bench.game.betting.combos[pair].odds, 99);
    // Checks the screen as well as the data, as a zero stake must appear as blanks and not as a 0.
    EXPECT_EQ(bench.cells(pair + 4, 55, 8), "        ") << "the stake column is empty";
  }
}

TEST(OddsBoardTest, PicturesAndCursorBoxAsThePlayerSeesThem) {
  RaceBench bench;
  showBoard(bench);
  // Top edges of the pictures, indexed from 0 while the brackets count from 1. The spacing is
  // uneven, so the values are listed instead of computed.
  const int pictureY[] = {25, 80, 120, 170, 220, 265};
  for (int b = 1; b <= 6; ++b) {
    EXPECT_TRUE(bench.showsBlock(50, pictureY[b - 1], bench.game.brackets[b].frameA))
        << "bracket " << b << "'s picture";
  }
  // The cursor box of pair 1: a red outline from (225, 65) to (590, 80), black inside.
  for (int x = 225; x <= 590; ++x) {
    // ASSERT ends the test at the first wrong pixel, which saves hundreds of repeated messages
    // along an edge.
    ASSERT_EQ(bench.pixel(x, 65), 4) << "top edge at x " << x;
    ASSERT_EQ(bench.pixel(x, 80), 4) << "bottom edge at x " << x;
  }
  for (int y = 65; y <= 80; ++y) {
    ASSERT_EQ(bench.pixel(225, y), 4) << "left edge at y " << y;
    ASSERT_EQ(bench.pixel(590, y), 4) << "right edge at y " << y;
  }
  EXPECT_EQ(bench.pixel(400, 72), 0);
  // One pixel below the bottom edge at 80, so a box that is too tall or drawn twice is noticed.
  EXPECT_EQ(bench.pixel(400, 81), 0) << "no box around pair 2";
  // Frame, background, panels, money box and entry frame.
  EXPECT_EQ(bench.pixel(1, 1), 6);
  EXPECT_EQ(bench.pixel(300, 330), 15);
  EXPECT_EQ(bench.pixel(9, 311), 6);
  EXPECT_EQ(bench.pixel(601, 9), 6);
  EXPECT_EQ(bench.pixel(420, 40), 2);
  EXPECT_EQ(bench.pixel(560, 370), 4);
  EXPECT_EQ(bench.pixel(300, 360), 0) << "inside the entry frame";
}

// Numbers the pairs by their lower member: 1 with 2 to 6 gives 1 to 5, 2 with 3 to 6 gives 6 to 9,
// and so on to 15. The label check runs the other way, from index to pair, so the two functions
// must stay inverse to each other.
TEST(ComboTableTest, IndexOfEveryPairInOrder) {
  int expected = 1;
  for (int a = 1; a <= 5; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      SCOPED_TRACE(std::to_string(a) + " - " + std::to_string(b));
      EXPECT_EQ(comboIndex(a, b), expected);
      EXPECT_EQ(comboPair(expected).label, std::to_string(a) + " - " + std::to_string(b));
      ++expected;
    }
  }
  // Fixed values beside the running counter: five pairs start with 1, then come 2 - 3 and 2 - 4,
  // which makes 7.
  EXPECT_EQ(comboIndex(2, 4), 7);
  EXPECT_EQ(comboIndex(5, 6), 15);
}

// A pair must be in rising order with both members from 1 to 6, so 4 and 2 are refused, not
// swapped. Indices run from 1 to 15, and 0 and 16 are the nearest values outside.
TEST(ComboTableTest, RefusesPairsThatAreNotPairs) {
  EXPECT_THROW(comboIndex(2, 2), std::out_of_range);
  EXPECT_THROW(comboIndex(4, 2), std::out_of_range);
  EXPECT_THROW(comboIndex(0, 1), std::out_of_range);
  EXPECT_THROW(comboIndex(6, 7), std::out_of_range);
  EXPECT_THROW(comboPair(0), std::out_of_range);
  EXPECT_THROW(comboPair(16), std::out_of_range);
}

}  // namespace
}  // namespace kw58::betting
