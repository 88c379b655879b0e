// A thousand races in a row with random bets: after every race the money is what it was, minus
// the stakes, plus the payout, and it never goes below 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/race_bench.h"
#include "tests/support/soak_player.h"

namespace kw58::race {
namespace {

using testing::RaceBench;
using testing::RaceBooks;
using testing::RandomPlayer;

constexpr unsigned kSeed = 5813;

TEST(SoakTest, ThousandRacesKeepTheBooks) {
  RaceBench bench;
  RandomPlayer player(kSeed);
  bench.onIdle = [&bench, &player](const console::KeyRequest& request, const console::ScreenModel&,
                                   console::KeyQueue& queue) {
    EXPECT_GE(bench.game.money, 0);
    player.feed(request, bench.game.money, queue);
    return true;
  };
  int games = 1;
  int paidRaces = 0;
  for (int race = 1; race <= 1000; ++race) {
    SCOPED_TRACE("race " + std::to_string(race));
    if (bench.game.money <= 0) {
      bench.game.money = game::kStartMoney;  // what a new game would give
      ++games;
    }
    bench.host.setTime({12, race / 60 % 60, race % 60, race * 7 % 100});

    RaceBooks books;
    std::string error;
    ASSERT_TRUE(testing::playRace(bench.game, bench.console, player, books, error)) << error;
    ASSERT_GE(books.lowestStake, 0);
    ASSERT_EQ(books.afterBetting, books.before - books.stakes);
    ASSERT_EQ(books.ranks, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    if (books.payout > 0) ++paidRaces;
    ASSERT_EQ(books.afterResult, books.before - books.stakes + books.payout);
    ASSERT_GE(bench.game.money, 0);
  }
  // The random bets did reach the interesting places.
  EXPECT_GT(games, 1) << "some game was lost to 0";
  EXPECT_GT(paidRaces, 20) << "some bets won";
}

}  // namespace
}  // namespace kw58::race
