// Bringing a kept game back, headless, as --continue does before the window shows it (and as
// the question of a plain start learns its money and race): a 20-race game, as the page's
// benchmark continues one, and the densest record a player can make within the bounds of a
// kept game, keys on the speed setting, each followed by its check (the figure per MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "console/console.h"
#include "game/flow.h"
#include "host/recording/continuing_host.h"
#include "host/recording/kept_game.h"
#include "host/script/headless_host.h"
#include "tests/support/kept_record.h"

namespace {

constexpr std::string_view kHead = "kw58 bench recording";

int playGame(kw58::console::Console& console) {
  return kw58::game::runFlow(console);
}

// The record the window keeps of `player`'s game, up to where the player stops.
std::string recordOf(const std::string& player) {
  return kw58::testing::keptRecordOf(player, {std::string(kHead)});
}

std::string twentyRaces() {
  std::string player = "clock 21:30:15.25\nwait\nkey g\n";
  for (int race = 0; race < 20; ++race) {
    player +=
        "wait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\nkey down p\nwait\ntype 10\nkey enter\n"
        "wait\nkey g\nwait\nkey space\nwait\nkey g\n";
  }
  return player + "wait\n";
}

std::string speedKeys(int keys) {
  std::string player = "clock 21:30:15.25\nwait\nkey 1\n";
  for (int i = 0; i < keys; ++i) player += i % 2 == 0 ? "polls 3\nkey 2\n" : "polls 3\nkey 1\n";
  return player + "polls 3\n";
}

// Keys on the red channel of the colour setting, each one a screen that waits and its check:
// every key recolours the background, so no two checks in a row see the same picture.
std::string colourKeys(int keys) {
  std::string player = "clock 21:30:15.25\nwait\nkey 2\nwait\nkey 7\n";
  for (int i = 0; i < keys; ++i) player += i % 2 == 0 ? "wait\nkey 8\n" : "wait\nkey 7\n";
  return player + "wait\n";
}

// The stake entry on the odds board, a digit typed and taken back again and again: line entry
// waits at every key, so each one is checked with no empty requests between (29 bytes a
// check, the fewest), and each changes the picture of the dearest screen to hash.
std::string entryKeys(int keys) {
  std::string player =
      "clock 21:30:15.25\nwait\nkey g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\nkey p\n";
  for (int i = 0; i < keys; ++i) player += i % 2 == 0 ? "wait\nkey 1\n" : "wait\nkey bs\n";
  return player + "wait\n";
}

// No game writes this, but the bounds accept it: the record of a game up to the odds board
// (the dearest picture to hash), then a check after every empty request, to 100,000 lines.
std::string stillBoardChecks() {
  std::string record =
      recordOf("clock 21:30:15.25\nwait\nkey g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\n");
  record.erase(record.rfind("# end"));
  const std::size_t check = record.rfind("check ");
  const std::string lines = "polls 1\n" + record.substr(check, record.size() - check);
  std::size_t count = static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n'));
  while (count + 2 <= kw58::host::kMostKeptLines) {
    record += lines;
    count += 2;
  }
  return record;
}

// The longest wait a kept game may hold, in a record of a few lines: the speed setting left
// walking for as many requests as may go by outside line entry (its pass is the dearest one to
// replay), then as many empty requests in the stake's entry as the record's polls may still
// add.
std::string longestMovingWait() {
  std::string speed = recordOf("clock 21:30:15.25\nwait\nkey 1\npolls 3\n");
  speed.erase(speed.rfind("\n# end: ") + 1);
  speed += "polls " + std::to_string(kw58::host::kMostKeptRequestsAwayFromEntry - 10) + "\n";
  return speed;
}

std::string longestEntryWait() {
  std::string entry = recordOf(
      "clock 21:30:15.25\nwait\nkey g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\nkey p\n"
      "wait\ntype 3\n");
  entry.erase(entry.rfind("\n# end: ") + 1);
  entry += "polls " + std::to_string(kw58::host::kMostKeptPolls - 100) + "\n";
  return entry;
}

// The live host the kept game is handed to: it ends the run at its first request, once the
// record has been replayed whole.
class Handed : public kw58::host::HeadlessHost {
 public:
  void keyRequested(const kw58::console::KeyRequest&, const kw58::console::ScreenModel&,
                    kw58::console::KeyQueue&) override {
    throw kw58::console::ProgramExit{0};
  }
};

void continueRecord(benchmark::State& state, const std::string& record) {
  for (auto _ : state) {
    Handed live;
    bool resumed = false;
    std::string problem;
    kw58::host::KeptGameHooks hooks;
    hooks.begin = [](kw58::console::Host& inner, bool,
                     kw58::console::Language) -> kw58::console::Host& { return inner; };
    hooks.resumed = [&] { resumed = true; };
    hooks.refused = [&](const std::string& why) { problem = why; };
    try {
      kw58::host::playKeptGame(playGame, live, record, kHead, "last.kw58", hooks);
    } catch (const kw58::console::ProgramExit&) {
    }
    if (!resumed) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
  const double megabytes = static_cast<double>(record.size()) / (1024.0 * 1024.0);
  state.counters["bytes"] = static_cast<double>(record.size());
  state.counters["MB"] = megabytes;
}

void BM_ContinueTwentyRaces(benchmark::State& state) {
  continueRecord(state, recordOf(twentyRaces()));
}
BENCHMARK(BM_ContinueTwentyRaces)->Unit(benchmark::kMillisecond);

void BM_ContinueDenseKeys(benchmark::State& state) {
  // Each key writes three lines: this is as many as a kept game may hold.
  continueRecord(state, recordOf(speedKeys(33000)));
}
BENCHMARK(BM_ContinueDenseKeys)->Unit(benchmark::kMillisecond);

void BM_ContinueDenseColourKeys(benchmark::State& state) {
  continueRecord(state, recordOf(colourKeys(33000)));
}
BENCHMARK(BM_ContinueDenseColourKeys)->Unit(benchmark::kMillisecond);

void BM_ContinueDenseEntryKeys(benchmark::State& state) {
  continueRecord(state, recordOf(entryKeys(48000)));
}
BENCHMARK(BM_ContinueDenseEntryKeys)->Unit(benchmark::kMillisecond);

void BM_ContinueStillBoardChecks(benchmark::State& state) {
  continueRecord(state, stillBoardChecks());
}
BENCHMARK(BM_ContinueStillBoardChecks)->Unit(benchmark::kMillisecond);

void BM_ContinueLongestWaitMoving(benchmark::State& state) {
  continueRecord(state, longestMovingWait());
}
BENCHMARK(BM_ContinueLongestWaitMoving)->Unit(benchmark::kMillisecond);

void BM_ContinueLongestWaitInEntry(benchmark::State& state) {
  continueRecord(state, longestEntryWait());
}
BENCHMARK(BM_ContinueLongestWaitInEntry)->Unit(benchmark::kMillisecond);

}  // namespace
