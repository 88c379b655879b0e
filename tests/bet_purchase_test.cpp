// Betting on the odds board: typed stakes and the refusals, one purchase per pair, the cursor
// and its limits, and the keys that start the race or leave.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "betting/betting.h"
#include "tests/support/race_bench.h"

namespace kw58::betting {
namespace {

using console::KeyText;
using testing::keysOf;
using testing::RaceBench;
namespace keys = console::keys;

// The prompt row as the player sees it while typing a stake: 34 spaces, the prompt, blank.
const std::string kPromptRow = std::string(34, ' ') + "購入金額 = " + std::string(35, ' ');

// A player at the board: each time the game waits for a key, the next group of keys is typed.
// Every wait in line entry records the prompt row as shown at that moment.
class Player {
 public:
  // The handler captures `this`, so a player must stay at its address and outlive the bench runs
  // that use it. Drawing the board here means `play` starts from a finished odds board with the
  // cursor on pair 1.
  explicit Player(RaceBench& bench, float money = 5000) : bench_(bench) {
    // The money goes in before the board is drawn, so the drawing works from this case's amount
    // and not from the bench's own.
    bench_.game.money = money;
    bench_.run([&] { return showOddsBoard(bench_.game, bench_.console); });
    // This is installed after the board is drawn, so typed groups go to the betting loop that
    // `play` runs later.
    bench_.onIdle = [this](const console::KeyRequest& request, const console::ScreenModel& screen,
                           console::KeyQueue& queue) {
      // The row is recorded before any key of the next group is pushed, so it shows the prompt
      // with nothing typed behind it.
      if (request.lineEntry) promptRows.push_back(testing::textRowOf(screen, 23));
      // False tells the bench that no more keys will come. The run then ends without a state,
      // which is why `play({})` yields `std::nullopt` instead of hanging.
      if (groups_.empty()) return false;
      // The keys are moved out of the front group, which is dropped right after, so the emptied
      // strings are not typed again.
      for (KeyText& key : groups_.front()) queue.push(std::move(key));
      groups_.pop_front();
      return true;
    };
  }

  // Types the groups one wait after another and runs the betting loop.
  std::optional<game::FlowState> play(std::vector<std::vector<KeyText>> groups) {
    // `assign` replaces what an earlier call left untyped. `promptRows` is not cleared, so it
    // keeps growing over several calls on the same player.
    groups_.assign(groups.begin(), groups.end());
    return bench_.run([&] { return runBetting(bench_.game, bench_.console); });
  }

  // Holds one row per wait in line entry, so its size counts the prompts: a refused stake followed
  // by a good one makes two.
  std::vector<std::string> promptRows;

 private:
  RaceBench& bench_;
  std::deque<std::vector<KeyText>> groups_;
};

// Turns text into one typed entry by adding Enter as a key of its own. An empty string gives Enter
// alone, which is how the empty stake is typed.
std::vector<KeyText> line(const std::string& utf8) {
  std::vector<KeyText> typed = keysOf(utf8);
  typed.push_back(console::KeyText(keys::kEnter));
  return typed;
}

// Each case buys on pair 1 and lists the refused entries first and the accepted one last. For
// "5001 refused" that is 5001 against 5000 in hand, a second prompt, then 1, leaving 5000 - 1 =
// 4999.
TEST(BetPurchaseTest, TypedAmounts) {
  struct Case {
    const char* name;
    float money;
    std::vector<std::string> entries;  // typed one after another, each ended with Enter
    // Stakes and money are compared exactly. That works because the fractions here are halves,
    // which a float holds without rounding error.
    float stake;                       // booked on pair 1
    float moneyAfter;
    const char* stakeShown;  // stake column of pair 1
    const char* moneyShown;  // the money box
  };
  // Booked values keep their fraction while the screen shows whole numbers with halves rounded up:
  // a stake of 12.5 shows as 13 and the remaining 4987.5 as 4988. A case with a fraction therefore
  // needs different numbers in the booked and shown columns.
  const Case cases[] = {
      {"all of 5000", 5000, {"5000"}, 5000, 0, "    5000", "所持金 =        0"},
      {"5001 refused", 5000, {"5001", "1"}, 1, 4999, "       1", "所持金 =     4999"},
      {"-1 refused", 5000, {"-1", "2"}, 2, 4998, "       2", "所持金 =     4998"},
      {"0 accepted", 5000, {"0"}, 0, 5000, "       0", "所持金 =     5000"},
      {"empty entry is 0", 5000, {""}, 0, 5000, "       0", "所持金 =     5000"},
      {"12.5 as typed", 5000, {"12.5"}, 12.5, 4987.5, "      13", "所持金 =     4988"},
      {"spaces around", 5000, {"  12  "}, 12, 4988, "      12", "所持金 =     4988"},
      {"full-width digits", 5000, {"１２"}, 12, 4988, "      12", "所持金 =     4988"},
      {"letters refused", 5000, {"abc", "3"}, 3, 4997, "       3", "所持金 =     4997"},
      {"trailing letter refused", 5000, {"12a", "4"}, 4, 4996, "       4", "所持金 =     4996"},
      {"two numbers refused", 5000, {"1,2", "5"}, 5, 4995, "       5", "所持金 =     4995"},
      {"overflow refused", 5000, {"1e40", "6"}, 6, 4994, "       6", "所持金 =     4994"},
      {"refused again and again",
       5000,
       {"9999", "-0.5", "x", "5000.5", "7"},
       7,
       4993,
       "       7",
       "所持金 =     4993"},
      {"fraction of the money", 10.5, {"11", "10.5"}, 10.5, 0, "      11", "所持金 =        0"},
      {"hexadecimal", 5000, {"&H10"}, 16, 4984, "      16", "所持金 =     4984"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    Player player(bench, c.money);
    std::vector<std::vector<KeyText>> groups = {{"p"}};
    // Every entry is a group of its own, so it is typed only once the game waits again. If a bad
    // entry were accepted, the next one would land on the board and the prompt count would fall
    // short.
    for (const std::string& entry : c.entries) groups.push_back(line(entry));
    // If the last entry were refused, this "g" would be typed into the prompt, and the run would
    // end without a state instead of with `RaceRun`.
    groups.push_back({"g"});
    EXPECT_EQ(player.play(groups), game::FlowState::RaceRun);
    EXPECT_EQ(bench.game.betting.combos[1].stake, c.stake);
    EXPECT_EQ(bench.game.money, c.moneyAfter);
    EXPECT_EQ(bench.cells(5, 55, 8), c.stakeShown);
    EXPECT_EQ(bench.cells(3, 55, 17), c.moneyShown);
    // The prompt came once per entry, alone on its row: a refusal leaves no message.
    ASSERT_EQ(player.promptRows.size(), c.entries.size());
    // Comparing the full row, 34 + 11 + 35 = 80 columns, also shows that the text of a refused
    // entry is wiped before the next prompt.
    for (const std::string& row : player.promptRows) EXPECT_EQ(row, kPromptRow);
    // Both the prompt row and the row below it must be blank again after the purchase, so neither
    // the prompt nor the typed Enter leaves a trace.
    EXPECT_EQ(bench.textRow(23), std::string(80, ' '));
    EXPECT_EQ(bench.textRow(24), std::string(80, ' '));
    // Starts at 2 because pair 1 is the one bought; the others must stay at zero.
    for (int pair = 2; pair <= kComboCount; ++pair)
      EXPECT_EQ(bench.game.betting.combos[pair].stake, 0);
  }
}

// The prompt fills 34 blanks plus 11 columns, so typing begins at column 34 + 11 + 1 = 46. The
// player is built for its money and its drawn board; its key handler is replaced below.
TEST(BetPurchaseTest, PromptLeavesTheTypedAmountAtColumn46) {
  RaceBench bench;
  Player player(bench);
  int cursorColumn = 0;
  bench.onIdle = [&](const console::KeyRequest& request, const console::ScreenModel& screen,
                     console::KeyQueue& queue) {
    // Columns count from 1, so 0 can stand for "not seen yet". Without that test a second prompt
    // would overwrite the position of the first.
    if (request.lineEntry && cursorColumn == 0) {
      cursorColumn = screen.cursorColumn;
      EXPECT_EQ(screen.cursorRow, 23);
      // The "g" is queued straight behind Enter, so this also needs line entry to stop at Enter
      // and leave later keys for the board.
      for (const char* key : {"4", "2", "\r", "g"}) queue.push(key);
      return true;
    }
    // Any further wait ends the run, so a refused 42 would fail the test and not loop.
    return false;
  };
  EXPECT_EQ(bench.run([&] { return runBetting(bench.game, bench.console); }, {"p"}),
            game::FlowState::RaceRun);
  EXPECT_EQ(cursorColumn, 46);
  EXPECT_EQ(bench.game.betting.combos[1].stake, 42);
}

TEST(BetPurchaseTest, OnePurchasePerPairPerRace) {
  RaceBench bench;
  Player player(bench);
  // The second "p" on pair 1 must not prompt: if it did, "g" would be typed into the entry and
  // the game would then sit waiting in it.
  EXPECT_EQ(player.play({{"p"}, line("100"), {"p", "g"}}), game::FlowState::RaceRun);
  EXPECT_EQ(player.promptRows.size(), 1u);
  EXPECT_EQ(bench.game.betting.combos[1].stake, 100);
  EXPECT_EQ(bench.game.money, 4900);
}

// A booked stake of 0 leaves the pair open for buying, unlike the 100 in the test before. The
// second purchase takes the money to 5000 - 0 - 250 = 4750.
TEST(BetPurchaseTest, ZeroStakeCanBeBoughtAgain) {
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({{"p"}, line("0"), {"P"}, line("250"), {"g"}}), game::FlowState::RaceRun);
  EXPECT_EQ(player.promptRows.size(), 2u);
  EXPECT_EQ(bench.game.betting.combos[1].stake, 250);
  EXPECT_EQ(bench.game.money, 4750);
}

// Pair n is shown on text row n + 4, so pairs 1, 3 and 15 are on rows 5, 7 and 19. Two downs lead
// from pair 1 to 3, and twelve more to 15.
TEST(BetPurchaseTest, StakesOnSeveralPairsShowOnTheirRows) {
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({{"p"},
                         line("100"),
                         {console::KeyText(keys::kDown), console::KeyText(keys::kDown), "p"},
                         line("12.5"),
                         {console::KeyText(keys::kDown), console::KeyText(keys::kDown),
                          console::KeyText(keys::kDown), console::KeyText(keys::kDown),
                          console::KeyText(keys::kDown), console::KeyText(keys::kDown),
                          console::KeyText(keys::kDown), console::KeyText(keys::kDown),
                          console::KeyText(keys::kDown), console::KeyText(keys::kDown),
                          console::KeyText(keys::kDown), console::KeyText(keys::kDown), "P"},
                         line("887.5"),
                         {"G"}}),
            game::FlowState::RaceRun);
  EXPECT_EQ(bench.game.betting.combos[1].stake, 100);
  EXPECT_EQ(bench.game.betting.combos[3].stake, 12.5);
  EXPECT_EQ(bench.game.betting.combos[15].stake, 887.5);
  // The unrounded stakes are taken off: 100 + 12.5 + 887.5 = 1000. The rounded column would add up
  // to 100 + 13 + 888 = 1001.
  EXPECT_EQ(bench.game.money, 4000);
  EXPECT_EQ(bench.cells(5, 55, 8), "     100");
  EXPECT_EQ(bench.cells(7, 55, 8), "      13");
  EXPECT_EQ(bench.cells(19, 55, 8), "     888");
  // A pair without a purchase has a blank stake column, whereas a purchase of 0 shows a "0" there.
  EXPECT_EQ(bench.cells(6, 55, 8), "        ") << "pair 2 not bought";
  EXPECT_EQ(bench.cells(3, 55, 17), "所持金 =     4000");
}

// Which of the fifteen cursor boxes the player sees in red.
std::vector<int> redBoxes(const RaceBench& bench) {
  // Gathers every red box instead of stopping at the first, so a box left red behind the cursor
  // makes the comparison fail.
  std::vector<int> red;
  for (int pair = 1; pair <= kComboCount; ++pair) {
    // Boxes lie 16 pixels apart and are 16 high, so neighbours share no pixel: pair 1 spans y 65
    // to 80, pair 2 y 81 to 96.
    const int top = 16 * pair + 49;
    // Four samples stand for the outline: two opposite corners, a point on the top edge and one on
    // the left edge. Colour 4 is red.
    const bool outlined = bench.pixel(225, top) == 4 && bench.pixel(590, top + 15) == 4 &&
                          bench.pixel(400, top) == 4 && bench.pixel(225, top + 8) == 4;
    // Tested separately from `outlined`, so a box that is partly red or in another colour counts
    // as neither and is reported.
    const bool black = bench.pixel(225, top) == 0 && bench.pixel(590, top + 15) == 0 &&
                       bench.pixel(400, top) == 0 && bench.pixel(225, top + 8) == 0;
    EXPECT_TRUE(outlined || black) << "pair " << pair << "'s box half drawn";
    if (outlined) red.push_back(pair);
  }
  return red;
}

// The cursor stays within pairs 1 to 15. Each case checks both the stored cursor and the box on
// screen, since one could move without the other.
TEST(BetCursorTest, MovesAndStopsAtTheEnds) {
  struct Case {
    const char* name;
    std::vector<KeyText> keys;
    int cursor;
  };
  const std::vector<KeyText> fourteenDown(14, console::KeyText(keys::kDown));
  std::vector<KeyText> twentyDown(20, console::KeyText(keys::kDown));
  std::vector<KeyText> downThenUps = twentyDown;
  // Surplus downs must not be remembered: twenty of them stop at 15, and three ups then give 12. A
  // cursor that ran on to 21 would end at 18.
  downThenUps.insert(downThenUps.end(), 3, console::KeyText(keys::kUp));
  const Case cases[] = {
      {"no key", {}, 1},
      {"up on pair 1", {console::KeyText(keys::kUp)}, 1},
      {"up twice on pair 1", {console::KeyText(keys::kUp), console::KeyText(keys::kUp)}, 1},
      {"down", {console::KeyText(keys::kDown)}, 2},
      {"down to the last", fourteenDown, 15},
      {"down past the last", twentyDown, 15},
      {"back up from the last", downThenUps, 12},
      {"down, down, up",
       {console::KeyText(keys::kDown), console::KeyText(keys::kDown), console::KeyText(keys::kUp)},
       2},
      {"up after down at the top",
       {console::KeyText(keys::kDown), console::KeyText(keys::kUp), console::KeyText(keys::kUp)},
       1},
      {"left and right ignored",
       {console::KeyText(keys::kLeft), console::KeyText(keys::kRight),
        console::KeyText(keys::kDown)},
       2},
      {"letters ignored",
       {"h", "H", "x", "1", console::KeyText(keys::kEnter), console::KeyText(keys::kDown)},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    Player player(bench);
    std::vector<KeyText> typed = c.keys;
    // All keys go in as one group closed by "g", which ends the loop and leaves the cursor where
    // the case put it.
    typed.push_back("g");
    EXPECT_EQ(player.play({typed}), game::FlowState::RaceRun);
    EXPECT_EQ(bench.game.betting.cursor, c.cursor);
    EXPECT_EQ(redBoxes(bench), std::vector<int>{c.cursor});
    EXPECT_TRUE(player.promptRows.empty()) << "no key here buys";
  }
}

// Calls the two move functions directly, outside the key loop, and compares the whole picture, so
// a redraw that left a box half erased at either end would show.
TEST(BetCursorTest, EndsOfTheListChangeNothingOnScreen) {
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({{"x"}, {"g"}}), game::FlowState::RaceRun);
  const console::ScreenModel before = bench.screen();
  moveCursorUp(bench.game, bench.console);
  EXPECT_EQ(bench.screen().pixels, before.pixels);
  // Fourteen steps lead from pair 1 to pair 15, so the next call is the first that has nowhere to
  // go.
  for (int i = 0; i < 14; ++i) moveCursorDown(bench.game, bench.console);
  const console::ScreenModel atBottom = bench.screen();
  moveCursorDown(bench.game, bench.console);
  EXPECT_EQ(bench.game.betting.cursor, 15);
  EXPECT_EQ(bench.screen().pixels, atBottom.pixels);
}

// "P" is the byte 0x50, the same value the down arrow carries as its second byte. The one-byte key
// must buy and the two-byte key must move, so the key's length has to be respected.
TEST(BetCursorTest, PlainPBuysAndDownArrowDoesNot) {
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({{console::KeyText(keys::kDown), "P"}, line("5"), {"g"}}),
            game::FlowState::RaceRun);
  EXPECT_EQ(bench.game.betting.cursor, 2) << "\"P\" did not move the cursor";
  EXPECT_EQ(bench.game.betting.combos[2].stake, 5);
  EXPECT_EQ(player.promptRows.size(), 1u) << "the arrow did not buy";
}

TEST(BetCursorTest, DoubleWidthKeyEndingInPMovesDown) {
  // Only the second byte of a key is looked at: full-width "１" is 0x82 0x50, and 0x50 is the
  // cursor-down code. Kept on purpose.
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({{"\x82\x50", "g"}}), game::FlowState::RaceRun);
  EXPECT_EQ(bench.game.betting.cursor, 2);
}

// The race may start without a stake. Leaving does not refund one: after a stake of 300 the money
// stays at 5000 - 300 = 4700.
TEST(BettingKeysTest, StartOrQuit) {
  struct Case {
    const char* name;
    std::vector<std::vector<KeyText>> groups;
    game::FlowState next;
    float money;
  };
  const Case cases[] = {
      {"g with no stakes", {{"g"}}, game::FlowState::RaceRun, 5000},
      {"G with no stakes", {{"G"}}, game::FlowState::RaceRun, 5000},
      {"q", {{"q"}}, game::FlowState::Quit, 5000},
      {"Q after a stake", {{"p"}, line("300"), {"Q"}}, game::FlowState::Quit, 4700},
      {"g after all the money", {{"p"}, line("5000"), {"g"}}, game::FlowState::RaceRun, 0},
      {"keys before g ignored",
       {{"a", "r", console::KeyText(keys::kHome), console::KeyText(keys::kEscape), "g"}},
       game::FlowState::RaceRun,
       5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBench bench;
    Player player(bench);
    EXPECT_EQ(player.play(c.groups), c.next);
    EXPECT_EQ(bench.game.money, c.money);
  }
}

// With no groups the first wait ends the run, so the empty result shows that the loop picks no
// next state by itself.
TEST(BettingKeysTest, WaitsForAKeyWithTheBoardShown) {
  RaceBench bench;
  Player player(bench);
  EXPECT_EQ(player.play({}), std::nullopt);
  EXPECT_EQ(bench.cells(3, 55, 17), "所持金 =     5000");
}

}  // namespace
}  // namespace kw58::betting
