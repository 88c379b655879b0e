// The race on the headless host: ranks, the number of real steps and their delays, the final
// positions, the pictures as the player sees them, lost turns, and Q on any tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "race/race.h"
#include "tests/support/race_bench.h"

namespace kw58::race {
namespace {

using testing::expectTranscript;
using testing::RaceBench;

// The seed whose next draw is `k` / 2^24: the generator's step run backwards.
std::uint32_t seedBefore(std::uint32_t k) {
  // These are the console generator's own constants: next = seed * 16598013 + 12820163, mod 2^24.
  // The multiplier is odd, so it has an inverse modulo any power of two. Undoing the step means
  // subtracting the increment and multiplying by that inverse, so seedBefore(0) gives 0xCDF641.
  constexpr std::uint32_t kMultiplier = 16598013;
  constexpr std::uint32_t kIncrement = 12820163;
  std::uint32_t inverse = 1;  // Newton's iteration doubles the correct low bits each round
  // The first guess of 1 is right in at least its lowest bit because the multiplier is odd, so
  // five doublings give at least 32 correct bits, more than the 24 kept by the mask below.
  // Unsigned wrap-around does no harm here, since 2^24 divides 2^32.
  for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
  return ((k - kIncrement) * inverse) & 0xFFFFFF;
}

// Runs a whole race with no key pressed.
game::FlowState raceToTheEnd(RaceBench& bench) {
  // Any number of empty polls: the race never waits.
  return *bench.run([&] { return runRace(bench.game, bench.console); }, {}, 1 << 30);
}

// The order of finishing the generator dictates: each bracket needs 69 real steps.
std::vector<int> expectedOrder(std::uint32_t seed) {
  // A fresh console with the same seed repeats the draws of the race under test, so the order is
  // worked out without calling any race code. This holds only while the race takes exactly one
  // draw per tick and nothing else draws in between.
  host::HeadlessHost host;
  console::Console console(host);
  console.setSeed(seed);
  // Seven entries let the bracket number 1 to 6 serve as the index; entry 0 stays unused.
  std::array<int, 7> steps{};
  std::vector<int> order;
  while (order.size() < 6) {
    const int b = static_cast<int>(console::floor(console.randomUnit() * 6 + 1));
    // A draw that picks a finished bracket is used up but counts for nothing, just as a lost turn
    // does in the race. A runner starts at x = 100 and moves 6 per step, so 69 steps bring it to
    // 514, the first position past 510.
    if (steps[static_cast<std::size_t>(b)] == 69) continue;
    if (++steps[static_cast<std::size_t>(b)] == 69) order.push_back(b);
  }
  return order;
}

TEST(RaceTest, EveryRaceGivesRanksOneToSixIn414Steps) {
  // The seeds include the console's starting value 0x050000, the value a reseed at half a second
  // past noon gives (0x58F500), and the largest 24-bit seed.
  for (std::uint32_t seed :
       {0x050000u, 0x58F500u, 0x000001u, 0xFFFFFFu, 0x123456u, 0xABCDEFu, 0x7F7F7Fu, 0x800000u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RaceBench bench;
    bench.console.setSeed(seed);
    // This has to be a copy, because the counters go on rising during the race and the checks
    // below need the difference.
    const console::ConsoleStats before = bench.console.stats();
    EXPECT_EQ(raceToTheEnd(bench), game::FlowState::Result);
    const console::ConsoleStats& after = bench.console.stats();

    // The next rank starts at 1 and goes up once for each finisher, so six finishers leave it at
    // 7.
    EXPECT_EQ(bench.game.race.nextRank, 7);
    std::vector<int> finished(6);
    for (int b = 1; b <= 6; ++b) {
      const Runner& runner = bench.game.race.runners[b];
      EXPECT_EQ(runner.x, 514) << "bracket " << b;
      EXPECT_EQ(runner.y, 40 * b) << "bracket " << b;
      // The rank becomes an index two lines down, so a value out of range must stop the test here
      // and not merely be reported.
      ASSERT_GE(runner.rank, 1);
      ASSERT_LE(runner.rank, 6);
      // Two runners with the same rank would write to one slot and leave another at 0, which the
      // comparison with the expected order then catches.
      finished[static_cast<std::size_t>(runner.rank - 1)] = b;
    }
    EXPECT_EQ(finished, expectedOrder(seed)) << "brackets in the order of their ranks";
    // Six runners with 69 real steps each make 414, and each real step waits exactly once, for
    // 1000 iterations at this bench's speed.
    EXPECT_EQ(after.delays - before.delays, 414u);
    EXPECT_EQ(after.delayIterations - before.delayIterations, 414u * 1000u);
    // A tick is one poll and one draw, whether or not its runner could still move.
    EXPECT_EQ(after.polls - before.polls, after.randomDraws - before.randomDraws);
    // The surplus over 414 is the number of draws that picked a runner already home. It must not
    // be zero for these seeds, or the race would not be exercising lost turns at all.
    EXPECT_GT(after.randomDraws - before.randomDraws, 414u);
  }
}

TEST(RaceTest, DelayFollowsTheSpeed) {
  // The iterations per step are 1000 times the speed, so a larger number means a slower race: at
  // 10, the 414 steps take 4,140,000 iterations. The number of delays stays the same.
  for (int speed : {1, 2, 5, 10}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    RaceBench bench(5000, static_cast<float>(speed));
    raceToTheEnd(bench);
    // These are the host's totals and not differences, so they also require that setting up the
    // bench causes no delay.
    EXPECT_EQ(bench.host.delays(), 414u);
    EXPECT_EQ(bench.host.delayIterations(), 414u * 1000u * static_cast<unsigned>(speed));
  }
}

TEST(RaceTest, FinishedRunnersStandAt514AndLanesHoldNothingElse) {
  RaceBench bench;
  raceToTheEnd(bench);
  for (int b = 1; b <= 6; ++b) {
    SCOPED_TRACE("bracket " + std::to_string(b));
    const console::CapturedBlock& frameA = bench.game.brackets[b].frameA;
    EXPECT_TRUE(bench.showsBlock(514, 40 * b, frameA));
    // Every XOR drawn on the way has been taken away again: outside the picture the lane is
    // black from end to end.
    int stray = 0;
    // The scan covers 31 rows and 471 columns, the full black lane: for bracket 1 that is y 35 to
    // 65, for bracket 6 y 235 to 265. The 24 by 24 picture at x 514 to 537 is left out because it
    // was compared above.
    for (int y = 40 * b - 5; y <= 40 * b + 25; ++y) {
      for (int x = 80; x <= 550; ++x) {
        const bool inPicture = x >= 514 && x < 538 && y >= 40 * b && y < 40 * b + 24;
        if (!inPicture && bench.pixel(x, y) != 0) ++stray;
      }
    }
    EXPECT_EQ(stray, 0);
  }
}

TEST(RaceTest, RanksPrintedInWhiteAtColumn72) {
  RaceBench bench;
  raceToTheEnd(bench);
  // Lanes are 40 pixels apart, which comes to 2.5 text rows on average, so the rows go up by 2 and
  // 3 in turn and have to be listed.
  const int laneRow[] = {4, 6, 9, 11, 14, 16};
  for (int b = 1; b <= 6; ++b) {
    SCOPED_TRACE("bracket " + std::to_string(b));
    const int rank = static_cast<int>(bench.game.race.runners[b].rank);
    const int row = laneRow[b - 1];
    // The six columns are a space, the digit, two spaces and one character two columns wide. That
    // puts the digit in column 73 and the character in column 76, the two cells whose colour is
    // checked next.
    EXPECT_EQ(bench.cells(row, 72, 6), " " + std::to_string(rank) + "  着");
    EXPECT_EQ(bench.screen().cell(row, 73).colour, 7);
    EXPECT_EQ(bench.screen().cell(row, 76).colour, 7);
    // substr counts bytes, not columns: three spaces, the digit, a space and three UTF-8 bytes for
    // the character make exactly 8. The label on the left must come through the race unchanged.
    EXPECT_EQ(bench.textRow(row).substr(0, 8), "   " + std::to_string(b) + " 枠");
  }
}

TEST(RaceTest, StepShowsTheSteppingPictureDuringItsDelay) {
  RaceBench bench;
  // Drawing the screen also puts the runners at x = 100 with rank 0 and sets the next rank to 1.
  // The steps can then be made by hand, without the generator choosing the runner.
  bench.run([&] {
    drawRaceScreen(bench.game, bench.console);
    return game::FlowState::RaceRun;
  });
  // One entry is added per delay, so comparing the whole vector checks the number of delays as
  // well as the picture.
  std::vector<bool> seen;
  const console::CapturedBlock& frameB = bench.game.brackets[3].frameB;
  // The stepping picture exists only while the delay lasts; once stepRunner returns, frame A
  // stands at the new place. The hook is the only chance to look at it. It expects frame B halfway
  // along the 6-pixel step, at x = 103, on bracket 3's row y = 120.
  bench.host.onDelay = [&](const console::ScreenModel& screen) {
    bool shows = true;
    for (int j = 0; j < 24; ++j) {
      for (int i = 0; i < 24; ++i)
        shows = shows && screen.pixel(103 + i, 120 + j) == frameB.at(i, j);
    }
    seen.push_back(shows);
  };
  stepRunner(bench.game, bench.console, 3);
  EXPECT_EQ(seen, std::vector<bool>{true}) << "one delay, with frame B at x = 103";
  EXPECT_EQ(bench.game.race.runners[3].x, 106);
  EXPECT_TRUE(bench.showsBlock(106, 120, bench.game.brackets[3].frameA));
  EXPECT_TRUE(bench.showsBlock(100, 40, bench.game.brackets[1].frameA)) << "others stay";
  EXPECT_EQ(bench.game.race.runners[3].rank, 0);
}

TEST(RaceTest, SixtyNinthStepFinishes) {
  RaceBench bench;
  bench.run([&] {
    drawRaceScreen(bench.game, bench.console);
    return game::FlowState::RaceRun;
  });
  // 68 steps of 6 from x = 100 give 508, the last position that does not count as finished. The
  // next step lands on 514 and takes the rank.
  for (int step = 1; step <= 68; ++step) stepRunner(bench.game, bench.console, 5);
  EXPECT_EQ(bench.game.race.runners[5].x, 508);
  EXPECT_EQ(bench.game.race.runners[5].rank, 0) << "508 has not passed 510";
  stepRunner(bench.game, bench.console, 5);
  EXPECT_EQ(bench.game.race.runners[5].x, 514);
  EXPECT_EQ(bench.game.race.runners[5].rank, 1);
  EXPECT_EQ(bench.game.race.nextRank, 2);
  EXPECT_EQ(bench.cells(14, 72, 6), " 1  着");
}

TEST(RaceTest, LostTurnCostsNoDrawingAndNoDelay) {
  RaceBench bench;
  bench.run([&] {
    drawRaceScreen(bench.game, bench.console);
    return game::FlowState::RaceRun;
  });
  for (int step = 1; step <= 69; ++step) stepRunner(bench.game, bench.console, 2);
  // The whole screen is copied, so that the comparison is with the state before the extra step and
  // not with the live screen.
  const console::ScreenModel before = bench.screen();
  const std::uint64_t delays = bench.host.delays();
  stepRunner(bench.game, bench.console, 2);
  // Drawing a picture with XOR and removing it again would leave the pixels equal, so the pixels
  // alone cannot prove that nothing was drawn. The revision is compared for that reason.
  EXPECT_EQ(bench.screen().revision, before.revision) << "nothing drawn";
  EXPECT_EQ(bench.screen().pixels, before.pixels);
  EXPECT_EQ(bench.host.delays(), delays);
  EXPECT_EQ(bench.game.race.runners[2].x, 514);
  EXPECT_EQ(bench.game.race.runners[2].rank, 1);
  EXPECT_EQ(bench.game.race.nextRank, 2);
}

TEST(RaceTest, TheLowestAndHighestDrawPickBrackets1And6) {
  struct Case {
    const char* name;
    std::uint32_t draw;
    int bracket;
  };
  // The bracket is floor(draw / 2^24 * 6 + 1), and one sixth of 2^24 is 2796202.67. So 2796202
  // gives 1.9999998 and bracket 1, while 2796203 gives just over 2 and bracket 2. The largest draw
  // stays just under 7, so there is never a bracket 7.
  const Case cases[] = {
      {"draw 0", 0, 1},
      {"just below one sixth", 2796202, 1},
      {"one sixth and a bit", 2796203, 2},
      {"the largest draw", 0xFFFFFF, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    bench.console.setSeed(seedBefore(c.draw));
    // First tick: no key, a step; second tick: Q.
    int requests = 0;
    // The hook runs when a poll finds no key waiting. The first poll stays empty and leads to the
    // one chosen step; the second gets Q and stops the race before another draw, so exactly one
    // runner has moved.
    bench.onIdle = [&](const console::KeyRequest&, const console::ScreenModel&,
                       console::KeyQueue& queue) {
      if (++requests == 2) queue.push("Q");
      return true;
    };
    EXPECT_EQ(bench.run([&] { return runRace(bench.game, bench.console); }), game::FlowState::Quit);
    for (int b = 1; b <= 6; ++b) {
      EXPECT_EQ(bench.game.race.runners[b].x, b == c.bracket ? 106 : 100) << "bracket " << b;
    }
  }
}

TEST(RaceTest, QuitOnAnyTickOtherKeysDropped) {
  struct Case {
    const char* name;
    std::vector<console::KeyText> keys;
    game::FlowState next;
    std::uint64_t ticks;  // polls until the race stopped
  };
  const Case cases[] = {
      {"q at once", {"q"}, game::FlowState::Quit, 1},
      {"Q at once", {"Q"}, game::FlowState::Quit, 1},
      {"Q after other keys",
       {"g", "P", "x", console::KeyText(console::keys::kDown), "Q"},
       game::FlowState::Quit,
       5},
      {"q after a few empty ticks", {}, game::FlowState::Quit, 0},
      {"no q at all", {"G", "r", "p"}, game::FlowState::Result, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    const bool late = c.keys.empty();
    int emptyPolls = 0;
    // A key pushed here is seen by the very poll that found the queue empty. The q pushed on the
    // 20th empty poll therefore ends the race on poll 20, after 19 draws.
    bench.onIdle = [&](const console::KeyRequest&, const console::ScreenModel&,
                       console::KeyQueue& queue) {
      if (late && ++emptyPolls == 20) queue.push("q");
      return true;
    };
    const console::ConsoleStats before = bench.console.stats();
    EXPECT_EQ(bench.run([&] { return runRace(bench.game, bench.console); }, c.keys), c.next);
    const std::uint64_t polls = bench.console.stats().polls - before.polls;
    const std::uint64_t draws = bench.console.stats().randomDraws - before.randomDraws;
    // A tick count of 0 in the table means that the case sets no fixed number. In the five-key
    // case each tick takes one key, and the Down key counts as one although its text is longer
    // than a byte.
    if (c.ticks > 0) {
      EXPECT_EQ(polls, c.ticks);
    }
    if (late) {
      EXPECT_EQ(polls, 20u);
    }
    // The tick that sees Q draws nothing.
    if (c.next == game::FlowState::Quit) {
      EXPECT_EQ(draws, polls - 1);
    }
  }
}

TEST(RaceScreenTest, LayoutWithStakesMatchesTranscript) {
  RaceBench bench(3914.5);
  // The odds run from 3 to 17, a different value for each combination, so a swapped pair would
  // show in the transcript.
  for (int c = 1; c <= 15; ++c) bench.game.betting.combos[c].odds = static_cast<float>(c + 2);
  bench.game.betting.combos[1].stake = 100;
  bench.game.betting.combos[7].stake = 12.5;
  bench.game.betting.combos[10].stake = 973;
  bench.game.betting.combos[15].stake = 12345678;
  bench.run([&] {
    drawRaceScreen(bench.game, bench.console);
    return game::FlowState::RaceRun;
  });
  expectTranscript(bench.screen(), "race/start.txt");
  EXPECT_EQ(bench.game.race.nextRank, 1);
  for (int b = 1; b <= 6; ++b) {
    SCOPED_TRACE("bracket " + std::to_string(b));
    EXPECT_EQ(bench.game.race.runners[b].x, 100);
    EXPECT_EQ(bench.game.race.runners[b].rank, 0);
    EXPECT_TRUE(bench.showsBlock(100, 40 * b, bench.game.brackets[b].frameA));
  }
  // The summary in green, the rest in white.
  EXPECT_EQ(bench.screen().cell(19, 28).colour, 2);
  EXPECT_EQ(bench.screen().cell(23, 74).colour, 2);
  EXPECT_EQ(bench.screen().cell(4, 4).colour, 7);
  EXPECT_EQ(bench.screen().cell(21, 5).colour, 7);
  EXPECT_EQ(bench.screen().textColour, 7);
  // Frame, background, a lane, and the three boxes: yellow edge, black inside.
  EXPECT_EQ(bench.pixel(1, 1), 6);
  EXPECT_EQ(bench.pixel(20, 20), 15);
  EXPECT_EQ(bench.pixel(80, 35), 0);
  EXPECT_EQ(bench.pixel(550, 265), 0);
  EXPECT_EQ(bench.pixel(551, 265), 15);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{9, 317}, {9, 349}, {189, 284}}) {
    EXPECT_EQ(bench.pixel(x, y), 6) << x << ", " << y;
    EXPECT_EQ(bench.pixel(x + 1, y + 1), 0) << x + 1 << ", " << y + 1;
  }
}

TEST(RaceScreenTest, ResetsAPreviousRace) {
  RaceBench bench;
  raceToTheEnd(bench);
  bench.run([&] {
    drawRaceScreen(bench.game, bench.console);
    return game::FlowState::RaceRun;
  });
  EXPECT_EQ(bench.game.race.nextRank, 1);
  for (int b = 1; b <= 6; ++b) {
    EXPECT_EQ(bench.game.race.runners[b].x, 100);
    EXPECT_EQ(bench.game.race.runners[b].rank, 0);
    // These six columns held the rank text of the race just run, so the redraw has to blank them.
    EXPECT_EQ(bench.cells(std::array{4, 6, 9, 11, 14, 16}[b - 1], 72, 6), "      ");
  }
}

}  // namespace
}  // namespace kw58::race
