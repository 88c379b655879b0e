// The long soak: race after race with random bets on one console and one game record, as a
// player who never quits would play, checking the books after every race and reporting the
// process's peak memory after the first thousand races and at the end. A peak that still climbs
// after the first thousand is a leak.
//
// Registered only when KW58_SOAK_RACES is set (bench/soak.sh sets it), so the ordinary benchmark
// run stays short:
//   KW58_SOAK_RACES=100000 kw58_bench --benchmark_filter=Soak
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "console/console.h"
#include "host/script/headless_host.h"
#include "record/game_state.h"
#include "tests/support/soak_player.h"
#include "tests/support/test_game.h"

namespace {

namespace console = kw58::console;
namespace game = kw58::game;

constexpr int kWarmUpRaces = 1000;
constexpr unsigned kSeed = 5813;

// The peak resident size so far in kB, from the kernel's own account of this process.
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Money is single precision, as the game keeps every number: once it passes 2^24 a stake or a
// payout booked to it is rounded to the nearest float. The books are right when the money is
// within that rounding, half a unit in the last place per booking, of the exact sum.
bool booksAgree(float money, double exact, int bookings) {
  const double magnitude = std::max(std::abs(exact), std::abs(static_cast<double>(money)));
  const double ulp = static_cast<double>(
      std::nextafter(static_cast<float>(magnitude), std::numeric_limits<float>::infinity()) -
      static_cast<float>(magnitude));
  return std::abs(static_cast<double>(money) - exact) <= 0.5 * ulp * bookings;
}

// One race with `player` at the keys; false (with the reason in `error`) when the books or the
// flow went wrong.
bool playCheckedRace(game::GameState& state, console::Console& console,
                     kw58::testing::RandomPlayer& player, std::string& error) {
  kw58::testing::RaceBooks books;
  if (!kw58::testing::playRace(state, console, player, books, error)) return false;
  if (!booksAgree(books.afterBetting, books.before - books.stakes, books.bookings)) {
    error = "the stakes were not taken from the money (" + std::to_string(books.before) + " - " +
            std::to_string(books.stakes) + " left " + std::to_string(books.afterBetting) + ")";
    return false;
  }
  if (!booksAgree(books.afterResult, books.before - books.stakes + books.payout,
                  books.bookings + 1) ||
      books.afterResult < 0) {
    error = "the payout was not added to the money (" + std::to_string(books.before) + " - " +
            std::to_string(books.stakes) + " + " + std::to_string(books.payout) + " left " +
            std::to_string(books.afterResult) + ")";
    return false;
  }
  return true;
}

void BM_Soak(benchmark::State& benchState, long races) {
  for (auto _ : benchState) {
    kw58::testing::RandomPlayer player(kSeed);
    kw58::host::HeadlessHost host;
    console::Console console(host);
    game::GameState state;
    host.setFeed([&](const console::KeyRequest& request, const console::ScreenModel&,
                     console::KeyQueue& queue) { player.feed(request, state.money, queue); });
    console.initScreen();
    kw58::testing::fillGame(state, game::kStartMoney);
    long peakAfterWarmUp = 0;
    long games = 1;
    float richest = 0;
    for (long race = 1; race <= races; ++race) {
      if (state.money <= 0) {
        state.money = game::kStartMoney;  // what a new game would give
        ++games;
      }
      host.setTime({12, static_cast<int>(race / 60 % 60), static_cast<int>(race % 60),
                    static_cast<int>(race * 7 % 100)});
      std::string error;
      if (!playCheckedRace(state, console, player, error)) {
        benchState.SkipWithError(("race " + std::to_string(race) + ": " + error).c_str());
        return;
      }
      richest = std::max(richest, state.money);
      if (race == kWarmUpRaces) peakAfterWarmUp = peakResidentKb();
    }
    const long peakAtEnd = peakResidentKb();
    std::fprintf(stderr,
                 "soak: %ld races, %ld games, at most %.0f in hand; peak memory %ld kB after %d "
                 "races, %ld kB "
                 "at the end\n",
                 races, games, static_cast<double>(richest), peakAfterWarmUp, kWarmUpRaces,
                 peakAtEnd);
    benchState.counters["races"] = static_cast<double>(races);
    benchState.counters["games"] = static_cast<double>(games);
    benchState.counters["peak_kB_after_1000"] = static_cast<double>(peakAfterWarmUp);
    benchState.counters["peak_kB_end"] = static_cast<double>(peakAtEnd);
    if (races >= kWarmUpRaces && peakAtEnd > peakAfterWarmUp) {
      benchState.SkipWithError("peak memory grew after the first thousand races");
    }
  }
}

const bool kRegistered = [] {
  const char* count = std::getenv("KW58_SOAK_RACES");
  if (count == nullptr) return false;
  const long races = std::strtol(count, nullptr, 10);
  if (races <= 0) return false;
  benchmark::RegisterBenchmark("BM_Soak", BM_Soak, races)
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
  return true;
}();

}  // namespace
