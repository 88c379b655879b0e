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

// Each check a picture unlike the last one hashed: with another palette the whole picture is
// composed again (as after each key of the colour setting), with one cell changed only its
// band of sixteen pixel rows (as after a key typed into the stake entry); XXH3 of the whole
// picture either way.
enum class Change { Palette, OneCell };

void BM_PictureHash(benchmark::State& state, const std::string& name, Change change) {
  const auto found = gameScreens().find(name);
  if (found == gameScreens().end()) {
    state.SkipWithError(("no screen " + name).c_str());
    return;
  }
  const ScreenModel& screen = found->second;
  ScreenModel other = screen;
  if (change == Change::Palette) {
    other.palette[0] ^= 1;
  } else {
    other.cells[12 * kw58::console::kTextColumns + 40].colour ^= 1;
    other.cells[12 * kw58::console::kTextColumns + 40].byte = 'X';
  }
  kw58::host::PictureHasher hasher;
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hasher.hash(flip ? other : screen));
    flip = !flip;
  }
}
BENCHMARK_CAPTURE(BM_PictureHash, title, std::string("title"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, speed, std::string("speed"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, colour, std::string("colour"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, roster, std::string("roster"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, board, std::string("board"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, race, std::string("race"), Change::Palette)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureHash, board_one_cell, std::string("board"), Change::OneCell)
    ->Unit(benchmark::kMicrosecond);

void BM_PictureHashSamePicture(benchmark::State& state) {
  kw58::host::PictureHasher hasher;
  const ScreenModel& board = gameScreens().at("board");
  for (auto _ : state) benchmark::DoNotOptimize(hasher.hash(board));
}
BENCHMARK(BM_PictureHashSamePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
