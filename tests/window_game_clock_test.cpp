// The game clock of the pause, against a fake wall clock: the game's time stands still while
// paused, so a delay cut by a pause ends as late as the pause was long, and not a moment before.
#include <gtest/gtest.h>

#include <chrono>

#include "host/window/game_clock.h"
#include "host/window/pacing.h"

namespace kw58::host {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Each reading costs a little time, as a real one does; the pacer spins on readings at the end.
class FakeWall : public TimeSource {
 public:
  PacingTime now() override { return now_ += std::chrono::nanoseconds{200}; }
  void sleepUntil(PacingTime when) override { now_ = std::max(now_, when); }
  void advance(std::chrono::nanoseconds by) { now_ += by; }

 private:
  PacingTime now_ = PacingTime{} + std::chrono::hours{1};
};

TEST(WindowPause, TheGameClockStandsStillWhilePaused) {
  FakeWall wall;
  GameClock game(wall);
  const PacingTime start = game.now();
  wall.advance(milliseconds{100});
  const auto before = game.now() - start;
  EXPECT_GE(before, milliseconds{100});
  EXPECT_LT(before, milliseconds{101});

  game.pause();
  EXPECT_TRUE(game.paused());
  const PacingTime pausedAt = game.now();
  wall.advance(std::chrono::seconds{30});
  EXPECT_EQ(game.now(), pausedAt) << "the clock ran on while paused";

  game.resume();
  EXPECT_FALSE(game.paused());
  wall.advance(milliseconds{50});
  const auto after = game.now() - pausedAt;
  EXPECT_GE(after, milliseconds{50});
  EXPECT_LT(after, milliseconds{51}) << "the pause counted as game time";
  // Moments convert both ways across the pause; "never" stays never.
  const PacingTime moment = game.now();
  EXPECT_EQ(game.fromWall(game.toWall(moment)), moment);
  EXPECT_GE(game.toWall(moment) - moment, std::chrono::seconds{30});
  EXPECT_EQ(game.toWall(PacingTime::max()), PacingTime::max());
  EXPECT_EQ(game.fromWall(PacingTime::max()), PacingTime::max());
}

TEST(WindowPause, ADelayCutByAPauseGoesOnForWhatItHadLeft) {
  struct Case {
    const char* name;
    milliseconds delay;
    milliseconds pauseAfter;  // into the delay, on the game's clock
    seconds pauseLength;
  };
  const Case cases[] = {
      {"race step, short pause", milliseconds{25}, milliseconds{10}, seconds{1}},
      {"long delay, door answered", milliseconds{2000}, milliseconds{1500}, seconds{120}},
      {"pause at the very start", milliseconds{25}, milliseconds{0}, seconds{5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWall wall;
    GameClock game(wall);
    const PacingTime wallStart = wall.now();
    const PacingTime deadline = game.now() + c.delay;
    bool pausedOnce = false;
    PacingTime resumedAt{};
    std::chrono::nanoseconds left{};
    waitUntil(deadline, game, [&] {
      if (!pausedOnce && game.now() >= deadline - c.delay + c.pauseAfter) {
        // What the window's paused loop does: the game clock stops, the wall clock runs.
        pausedOnce = true;
        left = deadline - game.now();
        game.pause();
        wall.advance(c.pauseLength);
        game.resume();
        resumedAt = wall.now();
      }
      return PacingTime::max();
    });
    ASSERT_TRUE(pausedOnce);
    EXPECT_GE(game.now(), deadline) << "the delay ended early";
    EXPECT_LT(game.now(), deadline + milliseconds{1}) << "the delay ended late";
    EXPECT_GE(wall.now() - wallStart, c.delay + c.pauseLength);
    EXPECT_GE(wall.now() - resumedAt, left) << "the rest of the delay was lost";
  }
}

}  // namespace
}  // namespace kw58::host
