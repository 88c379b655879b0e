// The race's own cost with the delays taken out (the headless host counts them instead of
// waiting): a whole race of 414 real steps and its lost turns, and one lost turn alone, which
// must stay a poll and a draw.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "host/script/headless_host.h"
#include "race/race.h"
#include "record/game_state.h"
#include "roster/sprites.h"
#include "tests/support/test_game.h"

namespace {

using kw58::testing::blockOfFrame;

void fillBrackets(kw58::game::GameState& game) {
  for (int b = 1; b <= 6; ++b) {
    game.brackets[b].frameA = blockOfFrame(kw58::roster::frameAOf(b));
    game.brackets[b].frameB = blockOfFrame(kw58::roster::frameBOf(b));
  }
  game.settings.speed = 1;
}

void BM_WholeRaceAtSpeed1(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  kw58::console::Console console(host);
  console.initScreen();
  kw58::game::GameState game;
  fillBrackets(game);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kw58::race::runRace(game, console));
  }
  state.counters["ticks/race"] = benchmark::Counter(static_cast<double>(console.stats().polls) /
                                                    static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeRaceAtSpeed1)->Unit(benchmark::kMicrosecond);

void BM_LostTurn(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  kw58::console::Console console(host);
  console.initScreen();
  kw58::game::GameState game;
  fillBrackets(game);
  kw58::race::drawRaceScreen(game, console);
  game.race.runners[3].rank = 1;  // finished: every turn it gets is lost
  for (auto _ : state) {
    benchmark::DoNotOptimize(console.pollKey());
    benchmark::DoNotOptimize(console.randomUnit());
    kw58::race::stepRunner(game, console, 3);
  }
}
BENCHMARK(BM_LostTurn);

}  // namespace
