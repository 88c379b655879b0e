// A roster test bench: the screen bench at noon, on which the roster screen, bracket entry and
// the start wait run with scripted keys until they return or ask for a key nobody gives.
#pragma once

#include <optional>
#include <vector>

#include "roster/roster.h"
#include "tests/support/screen_bench.h"

namespace kw58::testing {

class RosterBench : public ScreenBench {
 public:
  RosterBench() : ScreenBench(kNoon) {}

  // The new-game roster, as the flow shows it before bracket entry.
  void newGame() { roster::loadRoster(game, console); }

  std::optional<game::FlowState> enter(const std::vector<console::KeyText>& keys,
                                       int idlePolls = 0) {
    return run([&] { return roster::enterBrackets(game, console); }, keys, idlePolls);
  }

  std::optional<game::FlowState> startWait(const std::vector<console::KeyText>& keys,
                                           int idlePolls = 0) {
    return run([&] { return roster::waitForStart(game, console); }, keys, idlePolls);
  }
};

}  // namespace kw58::testing
