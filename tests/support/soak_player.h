// Race after race with random bets, shared by the soak test and the soak benchmark: a restless
// player who feeds the key requests, and one race played from the odds board to the result menu
// with the books noted at every step. No GoogleTest here; each caller checks the books its way.
#pragma once

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "betting/betting.h"
#include "console/console.h"
#include "race/race.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::testing {

// Plays the betting loop like a restless player: cursor keys, purchases of random amounts (now
// and then one the game must refuse), stray keys, and finally G; on the result screen a key and G.
class RandomPlayer {
 public:
  enum class Mode { Idle, Betting, Result };

  explicit RandomPlayer(std::mt19937::result_type seed) : random_(seed) {}

  void setMode(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Betting) keysLeft_ = roll(kMostStrayKeys + 1);
  }

  // Answers one key request that found nothing typed; the race and the board need no keys.
  void feed(const console::KeyRequest& request, float money, console::KeyQueue& queue) {
    if (mode_ == Mode::Idle) return;
    if (request.lineEntry) {
      typeAmount(money, queue);
    } else {
      typeBettingKey(queue);
    }
  }

 private:
  static constexpr int kMostStrayKeys = 30;

  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void typeBettingKey(console::KeyQueue& queue) {
    if (mode_ == Mode::Result) {
      queue.push(" ");
      queue.push(roll(2) == 0 ? "g" : "G");
      return;
    }
    if (keysLeft_-- <= 0) {
      queue.push(roll(2) == 0 ? "g" : "G");
      return;
    }
    static const std::vector<console::KeyText> kChoices = {console::KeyText(console::keys::kUp),
                                                           console::KeyText(console::keys::kDown),
                                                           console::KeyText(console::keys::kDown),
                                                           "p",
                                                           "P",
                                                           "p",
                                                           "x",
                                                           console::KeyText(console::keys::kLeft),
                                                           "1",
                                                           console::KeyText(console::keys::kEnter)};
    queue.push(kChoices[static_cast<std::size_t>(roll(static_cast<int>(kChoices.size())))]);
  }

  void typeAmount(float money, console::KeyQueue& queue) {
    const auto whole = static_cast<long long>(money);
    std::string text;
    switch (roll(8)) {
      case 0:
        text = "0";
        break;
      case 1: {
        char all[32];  // everything on one pair
        std::snprintf(all, sizeof all, "%.9g", static_cast<double>(money));
        text = all;
        break;
      }
      case 2:
        text = std::to_string(whole + 1);  // more than there is: refused, asked again
        break;
      case 3:
        text = "-" + std::to_string(roll(100) + 1);  // refused
        break;
      case 4:
        text = "abc";  // refused by the entry itself
        break;
      case 5:
        text =
            std::to_string(std::uniform_int_distribution<long long>(0, whole)(random_) / 2) + ".5";
        break;
      default:
        text = std::to_string(std::uniform_int_distribution<long long>(0, whole / 4)(random_));
        break;
    }
    for (const char c : text) queue.push(std::string(1, c));
    queue.push(console::KeyText(console::keys::kEnter));
  }

  std::mt19937 random_;
  Mode mode_ = Mode::Idle;
  int keysLeft_ = 0;
};

// The money at each step of one race, as playRace saw it.
struct RaceBooks {
  double before = 0;  // at the odds board
  double stakes = 0;  // all purchases together
  int bookings = 0;   // pairs with a stake, each booked to the money once
  float lowestStake = 0;
  float afterBetting = 0;
  std::vector<float> ranks;  // after the race, sorted
  double payout = 0;         // the winning pair's odds times its stake
  float afterResult = 0;
};

// One race from the odds board to the result menu with `player` at the keys; false (with the
// screen that went elsewhere named in `error`) when the flow broke off.
inline bool playRace(game::GameState& state, console::Console& console, RandomPlayer& player,
                     RaceBooks& books, std::string& error) {
  using Mode = RandomPlayer::Mode;
  books = RaceBooks{};
  books.before = state.money;
  player.setMode(Mode::Idle);
  if (betting::showOddsBoard(state, console) != game::FlowState::Betting) {
    error = "the odds board did not lead to betting";
    return false;
  }
  player.setMode(Mode::Betting);
  if (betting::runBetting(state, console) != game::FlowState::RaceRun) {
    error = "betting did not lead to the race";
    return false;
  }
  for (const betting::BetCombo& combo : state.betting.combos) {
    books.stakes += combo.stake;
    books.lowestStake = std::min(books.lowestStake, combo.stake);
    if (combo.stake > 0) ++books.bookings;
  }
  books.afterBetting = state.money;
  player.setMode(Mode::Idle);
  if (race::runRace(state, console) != game::FlowState::Result) {
    error = "the race did not lead to the result";
    return false;
  }
  for (const race::Runner& runner : state.race.runners) books.ranks.push_back(runner.rank);
  std::sort(books.ranks.begin(), books.ranks.end());
  const betting::BetCombo& winner = state.betting.combos[race::winningCombo(state.race)];
  books.payout = static_cast<double>(winner.odds) * winner.stake;
  player.setMode(Mode::Result);
  if (race::showResult(state, console) != game::FlowState::NextRace) {
    error = "the result did not lead to the next race";
    return false;
  }
  books.afterResult = state.money;
  return true;
}

}  // namespace kw58::testing
