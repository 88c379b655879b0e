// A betting-and-race test bench: the screen bench at noon with a game record filled by hand, on
// which the odds board, the betting loop, the race and the result run until they return or until
// they ask for a key nobody gives.
#pragma once

#include "tests/support/screen_bench.h"
#include "tests/support/test_game.h"

namespace kw58::testing {

class RaceBench : public ScreenBench {
 public:
  explicit RaceBench(float money = 5000, float speed = 1) : ScreenBench(kNoon) {
    fillGame(game, money, speed);
  }
};

}  // namespace kw58::testing
