// A thousand races in a row with random bets: after every race the money is what it was, minus
// the stakes, plus the payout, and it never goes below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "betting/betting.h"
#include "race/race.h"
#include "race_bench.h"

namespace kw58::race {
namespace {

using testing::keysOf;
using testing::RaceBench;
namespace keys = console::keys;

// Plays the betting loop like a restless player: cursor keys, purchases of random amounts
// (now and then one the game must refuse), stray keys, and finally G.
class RandomBettor {
 public:
  explicit RandomBettor(std::mt19937& random) : random_(random) {}

  void attach(RaceBench& bench) {
    bench.onIdle = [this, &bench](const console::KeyRequest& request, const console::ScreenModel&,
                                  console::KeyQueue& queue) {
      EXPECT_GE(bench.game.money, 0);
      if (mode_ == Mode::Idle) return true;  // the race and the board need no keys
      if (request.lineEntry) {
        typeAmount(bench.game.money, queue);
      } else {
        typeBettingKey(queue);
      }
      return true;
    };
  }

  void startBetting() {
    mode_ = Mode::Betting;
    keysLeft_ = std::uniform_int_distribution<int>(0, 30)(random_);
  }
  void startResult() { mode_ = Mode::Result; }
  void stop() { mode_ = Mode::Idle; }

 private:
  enum class Mode { Idle, Betting, Result };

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
    static const std::vector<console::KeyText> kChoices = {
        keys::kUp, keys::kDown, keys::kDown, "p", "P", "p", "x", keys::kLeft, "1", keys::kEnter};
    queue.push(kChoices[static_cast<std::size_t>(roll(static_cast<int>(kChoices.size())))]);
  }

  void typeAmount(float money, console::KeyQueue& queue) {
    const long long whole = static_cast<long long>(money);
    std::string text;
    switch (roll(8)) {
      case 0:
        text = "0";
        break;
      case 1: {
        char all[32];
        std::snprintf(all, sizeof all, "%.9g", static_cast<double>(money));
        text = all;
        break;
      }
      case 2:
        text = std::to_string(whole + 1);  // refused, then asked again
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
    for (console::KeyText& key : keysOf(text)) queue.push(std::move(key));
    queue.push(keys::kEnter);
  }

  std::mt19937& random_;
  Mode mode_ = Mode::Idle;
  int keysLeft_ = 0;
};

TEST(SoakTest, ThousandRacesKeepTheBooks) {
  std::mt19937 random(5813);
  RaceBench bench;
  RandomBettor bettor(random);
  bettor.attach(bench);
  int games = 1;
  int paidRaces = 0;
  for (int race = 1; race <= 1000; ++race) {
    SCOPED_TRACE("race " + std::to_string(race));
    if (bench.game.money <= 0) {
      bench.game.money = game::kStartMoney;  // what a new game would give
      ++games;
    }
    bench.host.setTime({12, race / 60 % 60, race % 60, race * 7 % 100});
    const double before = bench.game.money;

    bettor.stop();
    ASSERT_EQ(bench.run([&] { return betting::showOddsBoard(bench.game, bench.console); }),
              game::FlowState::Betting);
    bettor.startBetting();
    ASSERT_EQ(bench.run([&] { return betting::runBetting(bench.game, bench.console); }),
              game::FlowState::RaceRun);
    double stakes = 0;
    for (const betting::BetCombo& combo : bench.game.combos) {
      ASSERT_GE(combo.stake, 0);
      stakes += combo.stake;
    }
    ASSERT_EQ(bench.game.money, before - stakes);

    bettor.stop();
    ASSERT_EQ(bench.run([&] { return runRace(bench.game, bench.console); }),
              game::FlowState::Result);
    std::vector<float> ranks;
    for (const Runner& runner : bench.game.runners) ranks.push_back(runner.rank);
    std::sort(ranks.begin(), ranks.end());
    ASSERT_EQ(ranks, (std::vector<float>{1, 2, 3, 4, 5, 6}));

    const betting::BetCombo& winner = bench.game.combos[winningCombo(bench.game)];
    const double payout = static_cast<double>(winner.odds) * winner.stake;
    if (payout > 0) ++paidRaces;
    bettor.startResult();
    ASSERT_EQ(bench.run([&] { return showResult(bench.game, bench.console); }),
              game::FlowState::NextRace);
    ASSERT_EQ(bench.game.money, before - stakes + payout);
    ASSERT_GE(bench.game.money, 0);
  }
  // The random bets did reach the interesting places.
  EXPECT_GT(games, 1) << "some game was lost to 0";
  EXPECT_GT(paidRaces, 20) << "some bets won";
}

}  // namespace
}  // namespace kw58::race
