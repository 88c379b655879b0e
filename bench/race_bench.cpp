// The race's own cost with the delays taken out (the headless host counts them instead of
// waiting): a whole race of 414 real steps and its lost turns, the same race recorded line by
// line into a file as the window keeps every game for --continue (the difference per race,
// against the race's 10.4 s on screen, is the share of its wall time keeping takes at most), and
// one lost turn alone, which must stay a poll and a draw.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "console/console.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/script/headless_host.h"
#include "host/script/script_writer.h"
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

// Whole races, one per iteration, on a console of `host`; returns the polls they took.
std::uint64_t runRaces(benchmark::State& state, kw58::console::Host& host) {
  kw58::console::Console console(host);
  console.initScreen();
  kw58::game::GameState game;
  fillBrackets(game);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kw58::race::runRace(game, console));
  }
  return console.stats().polls;
}

void BM_WholeRaceAtSpeed1(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  const std::uint64_t polls = runRaces(state, host);
  state.counters["ticks/race"] =
      benchmark::Counter(static_cast<double>(polls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeRaceAtSpeed1)->Unit(benchmark::kMicrosecond);

void BM_WholeRaceKept(benchmark::State& state) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kw58_kept_race_" + std::to_string(::getpid()) + ".kw58");
  std::ostringstream warnings;
  {
    kw58::host::ScriptWriter writer(path.string(), warnings);
    kw58::host::Recorder recorder(writer);
    kw58::host::HeadlessHost inner;
    kw58::host::RecordingHost host(inner, recorder);
    runRaces(state, host);
    state.counters["bytes/race"] =
        benchmark::Counter(static_cast<double>(std::filesystem::file_size(path)) /
                           static_cast<double>(state.iterations()));
  }
  std::filesystem::remove(path);
  if (!warnings.str().empty()) state.SkipWithError(warnings.str().c_str());
}
BENCHMARK(BM_WholeRaceKept)->Unit(benchmark::kMicrosecond);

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
