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
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "betting/betting.h"
#include "betting/combo_table.h"
#include "console/console.h"
#include "game/flow_state.h"
#include "game/game_state.h"
#include "host/headless_host.h"
#include "race/race.h"
#include "roster/sprites.h"

namespace {

namespace console = kw58::console;
namespace game = kw58::game;
namespace keys = kw58::console::keys;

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

console::CapturedBlock blockOfFrame(int frame) {
  console::CapturedBlock block;
  block.width = kw58::roster::kFrameSize;
  block.height = kw58::roster::kFrameSize;
  for (const auto& row : kw58::roster::kSpriteTable[static_cast<std::size_t>(frame)]) {
    block.pixels.insert(block.pixels.end(), row.begin(), row.end());
  }
  return block;
}

// Six brackets and the fifteen pair labels, as a new game leaves them.
void fillGame(game::GameState& state) {
  for (int b = 1; b <= 6; ++b) {
    state.brackets[b].halfName = std::string("\xbd\xd7\xb2\xd1") + static_cast<char>('0' + b);
    state.brackets[b].frameA = blockOfFrame(kw58::roster::frameAOf(b));
    state.brackets[b].frameB = blockOfFrame(kw58::roster::frameBOf(b));
  }
  for (int c = 1; c <= kw58::betting::kComboCount; ++c) {
    state.combos[c].label = std::string(kw58::betting::comboPair(c).label);
  }
  state.money = game::kStartMoney;
  state.speed = 1;
}

// The restless player: cursor keys, purchases of random amounts (some the game must refuse),
// stray keys, then G; on the result screen a key and G.
class RandomPlayer {
 public:
  enum class Mode { Idle, Betting, Result };

  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  void setMode(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Betting) keysLeft_ = roll(31);
  }

  void feed(const console::KeyRequest& request, float money, console::KeyQueue& queue) {
    if (mode_ == Mode::Idle) return;
    if (request.lineEntry) {
      typeAmount(money, queue);
      return;
    }
    if (mode_ == Mode::Result) {
      queue.push(" ");
      queue.push("G");
      return;
    }
    if (keysLeft_-- <= 0) {
      queue.push(roll(2) == 0 ? "g" : "G");
      return;
    }
    static const std::vector<console::KeyText> kChoices = {
        keys::kUp, keys::kDown, keys::kDown, "p", "P", "p", "x", keys::kLeft, "1", keys::kEnter};
    queue.push(kChoices[static_cast<std::size_t>(roll(static_cast<int>(kChoices.size())))]);
  }

 private:
  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void typeAmount(float money, console::KeyQueue& queue) {
    const auto whole = static_cast<long long>(money);
    std::string text;
    switch (roll(10)) {
      case 0:
        text = "0";
        break;
      case 5:
        text = std::to_string(whole);  // everything on one pair
        break;
      case 1:
        text = std::to_string(whole + 1);  // more than there is: refused, asked again
        break;
      case 2:
        text = "-" + std::to_string(roll(100) + 1);  // refused
        break;
      case 3:
        text = "abc";  // refused by the entry itself
        break;
      default:
        text = std::to_string(std::uniform_int_distribution<long long>(0, whole / 4)(random_));
        break;
    }
    for (const char c : text) queue.push(std::string(1, c));
    queue.push(keys::kEnter);
  }

  std::mt19937 random_;
  Mode mode_ = Mode::Idle;
  int keysLeft_ = 0;
};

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

// One race from the odds board to the result menu; false (with the reason in `error`) when the
// books or the flow went wrong.
bool playRace(game::GameState& state, console::Console& console, RandomPlayer& player,
              std::string& error) {
  using Mode = RandomPlayer::Mode;
  const double before = state.money;
  player.setMode(Mode::Idle);
  if (kw58::betting::showOddsBoard(state, console) != game::FlowState::Betting) {
    error = "the odds board did not lead to betting";
    return false;
  }
  player.setMode(Mode::Betting);
  if (kw58::betting::runBetting(state, console) != game::FlowState::RaceRun) {
    error = "betting did not lead to the race";
    return false;
  }
  double stakes = 0;
  int bookings = 0;
  for (const auto& combo : state.combos) {
    stakes += combo.stake;
    if (combo.stake > 0) ++bookings;
  }
  if (!booksAgree(state.money, before - stakes, bookings)) {
    error = "the stakes were not taken from the money (" + std::to_string(before) + " - " +
            std::to_string(stakes) + " left " + std::to_string(state.money) + ")";
    return false;
  }
  player.setMode(Mode::Idle);
  if (kw58::race::runRace(state, console) != game::FlowState::Result) {
    error = "the race did not lead to the result";
    return false;
  }
  const auto& winner = state.combos[kw58::race::winningCombo(state)];
  const double payout = static_cast<double>(winner.odds) * winner.stake;
  player.setMode(Mode::Result);
  if (kw58::race::showResult(state, console) != game::FlowState::NextRace) {
    error = "the result did not lead to the next race";
    return false;
  }
  if (!booksAgree(state.money, before - stakes + payout, bookings + 1) || state.money < 0) {
    error = "the payout was not added to the money (" + std::to_string(before) + " - " +
            std::to_string(stakes) + " + " + std::to_string(payout) + " left " +
            std::to_string(state.money) + ")";
    return false;
  }
  return true;
}

void BM_Soak(benchmark::State& benchState, long races) {
  for (auto _ : benchState) {
    RandomPlayer player(kSeed);
    kw58::host::HeadlessHost host;
    console::Console console(host);
    game::GameState state;
    host.setFeed([&](const console::KeyRequest& request, const console::ScreenModel&,
                     console::KeyQueue& queue) { player.feed(request, state.money, queue); });
    console.initScreen();
    fillGame(state);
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
      if (!playRace(state, console, player, error)) {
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
