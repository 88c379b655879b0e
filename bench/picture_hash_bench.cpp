// The hash a replay's `check` line holds, of screens the game shows: each check of a kept game
// costs one, so it sets how fast a kept game continues (continue_bench.cpp).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "console/console.h"
#include "console/screen_model.h"
#include "game/flow.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/picture_hash.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"

namespace {

using kw58::console::ScreenModel;

// The screens a game shows on its way: the title, the speed setting with its walking slime,
// the red channel of the colour setting, the roster, the odds board and a race half run.
const std::map<std::string, ScreenModel>& gameScreens() {
  static const std::map<std::string, ScreenModel> screens = [] {
    const std::string player =
        "clock 21:30:15.25\nwait\nsnap title\nkey 1\npolls 3\nsnap speed\nkey 3\nwait\nkey 7\n"
        "wait\nkey 8\nwait\nsnap colour\nkey 3\nwait\nkey g\nwait\nsnap roster\n"
        "key 1 2 3 4 5 6\nwait\nkey g\nwait\nsnap board\nkey p\nwait\ntype 10\nkey enter\nwait\n"
        "key g\npolls 200\nsnap race\n";
    std::map<std::string, ScreenModel> taken;
    kw58::host::HeadlessHost host;
    kw58::host::ScriptRunner runner(
        kw58::host::parseScript(player, "player"), kw58::host::clockSetter(host),
        [&](const std::string& name, const ScreenModel& screen) { taken[name] = screen; });
    kw58::host::feedFrom(host, runner);
    kw58::console::Console console(host);
    try {
      kw58::game::runFlow(console);
    } catch (const kw58::console::ProgramExit&) {
    }
    return taken;
  }();
  return screens;
}

void BM_PictureHash(benchmark::State& state, const std::string& name) {
  const auto found = gameScreens().find(name);
  if (found == gameScreens().end()) {
    state.SkipWithError(("no screen " + name).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(kw58::host::pictureHash(found->second));
}
BENCHMARK_CAPTURE(BM_PictureHash, title, std::string("title"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, speed, std::string("speed"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, colour, std::string("colour"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, roster, std::string("roster"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, board, std::string("board"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, race, std::string("race"))->Unit(benchmark::kMicrosecond);

}  // namespace
