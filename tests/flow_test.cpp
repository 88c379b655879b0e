// The flow: the state machine, the emptying at the title, new game, next race, the game-over
// screen and the end of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow.h"
#include "tests/support/screen_bench.h"
#include "title/title.h"

namespace kw58::game {
namespace {

using console::KeyText;
using testing::blockOfFrame;
using testing::ScreenBench;
using title::showTitle;

// A block of one colour can't be mistaken for real artwork, so a test can tell which picture was
// drawn. With colour 0 it stands for an area left black.
console::CapturedBlock solidBlock(std::uint8_t colour) {
  return console::CapturedBlock{24, 24, std::vector<std::uint8_t>(24 * 24, colour)};
}

// Builds a whole text row with `text` starting at the 1-based `column`. The width is passed
// separately because Japanese characters take two columns and several bytes, so the string's size
// would give the wrong padding. The 15 characters of the first game-over line take 30 columns: 29
// spaces before and 21 after make 80.
std::string textAt(int column, const std::string& text, int columns) {
  return std::string(column - 1, ' ') + text + std::string(80 - (column - 1) - columns, ' ');
}

// Looks at graphics pixels outside the square of `size` whose top left corner is (x0, y0); the far
// edges are exclusive, so 160 with size 24 covers 160 to 183.
int nonBlackPixelsOutside(const console::ScreenModel& screen, int x0, int y0, int size) {
  int count = 0;
  for (int y = 0; y < console::kScreenHeight; ++y) {
    for (int x = 0; x < console::kScreenWidth; ++x) {
      const bool inside = x >= x0 && x < x0 + size && y >= y0 && y < y0 + size;
      if (!inside && screen.pixel(x, y) != 0) ++count;
    }
  }
  return count;
}

// Clear means both layers: every graphics pixel is 0 and every text row is 80 spaces.
bool screenIsClear(const console::ScreenModel& screen) {
  for (const std::uint8_t p : screen.pixels) {
    if (p != 0) return false;
  }
  const std::string blank = std::string(80, ' ') + "\n";
  std::string layer = host::textLayer(screen);
  for (int row = 0; row < console::kTextRows; ++row) {
    // Row offsets assume 81 bytes a row, which multi-byte text would upset. That does no harm,
    // because a row that isn't blank ends the loop before the rows after it are looked at.
    if (layer.substr(static_cast<std::size_t>(row) * blank.size(), blank.size()) != blank) {
      return false;
    }
  }
  return true;
}

// What the game-over screen showed while it waited for its key.
struct GameOverView {
  std::vector<std::string> rows;  // rows 10, 12 and 14
  console::CapturedBlock picture;
  int strayPixels = -1;
  int textColour = -1;
};

// Arms `bench` to record the game-over screen at its first poll, then press `key`.
void recordGameOver(ScreenBench& bench, GameOverView& view, const KeyText& key) {
  bench.onIdle = [&bench, &view, key](const console::KeyRequest&, const console::ScreenModel&,
                                      console::KeyQueue& queue) {
    // Filled rows double as the mark that the recording is done, so the key is pushed once and
    // later polls find nothing.
    if (!view.rows.empty()) return false;
    view.rows = {bench.textRow(10), bench.textRow(12), bench.textRow(14)};
    // captureBlock takes the last column and row as inclusive: 160 to 183 makes the 24 pixels of
    // the picture.
    view.picture = bench.console.captureBlock(160, 90, 183, 113);
    view.strayPixels = nonBlackPixelsOutside(bench.screen(), 160, 90, 24);
    // Column 36 holds the G of "Game": the line starts in column 30 with six spaces.
    view.textColour = bench.screen().cell(12, 36).colour;
    queue.push(key);
    return true;
  };
}

const std::vector<std::string> kGameOverRows = {
    textAt(30, "お金がなくっちやできないわよ。", 30),
    textAt(30, "      Game  Over.", 17),
    textAt(30, "     Push any key.", 18),
};

// --- The whole run -------------------------------------------------------------------------

TEST(FlowRun, QuitFromSettingsShowsGameOverAndEndsWithStatusZero) {
  ScreenBench bench;
  GameOverView view;
  recordGameOver(bench, view, "x");
  // Only the key for the settings is typed ahead. The game-over key comes from the hook, so the
  // screen is sure to be recorded before it is answered.
  bench.host.typeKeys({"q"});
  EXPECT_EQ(runFlow(bench.console), 0);
  EXPECT_EQ(view.rows, kGameOverRows);
  EXPECT_EQ(view.textColour, 7);
  // No game has filled the roster: the title's capture of the same artwork is shown.
  EXPECT_EQ(view.picture, blockOfFrame(15));
  EXPECT_EQ(view.strayPixels, 0);
  EXPECT_TRUE(bench.host.closed());
  EXPECT_EQ(bench.host.gameEnd(), console::GameEnd::GameOver);
  EXPECT_TRUE(screenIsClear(bench.screen()));
}

TEST(FlowRun, SettingsDetoursBeforeQuitting) {
  ScreenBench bench;
  GameOverView view;
  recordGameOver(bench, view, console::KeyText(console::keys::kUp));
  // Red is entered and left on its first key, so it sets nothing; blue lowers its level once.
  bench.host.typeKeys({"1", "2", "2", "3", "7", "3", "2", "8", "1", "1", "3", "Q"});
  EXPECT_EQ(runFlow(bench.console), 0);
  EXPECT_EQ(view.rows, kGameOverRows);
  EXPECT_EQ(bench.palette(12), console::kDefaultPalette[12]);
  // Blue starts at 7 and is lowered once; blue is the lowest hex digit, so its swatch is 0x006.
  EXPECT_EQ(bench.palette(14), 0x006);
  // The background follows the levels red 7, green 7, blue 6 and keeps them to the end.
  EXPECT_EQ(bench.palette(15), 0x776);
}

// --- The emptying at the title -------------------------------------------------------------

GameState dirtyGame() {
  // A record with values in every part, none of them what the title leaves behind. The tables are
  // filled at low and high numbers, such as combos 1 and 15, so that emptying which stops short of
  // an end shows up.
  GameState game;
  game.money = 123.5f;
  game.settings.speed = 5;
  game.settings.red = 2;
  game.settings.green = 3;
  game.settings.blue = 4;
  game.demo.demoX = 300;
  game.demo.demoStep = -3;
  game.lastKey = "r";
  game.betting.cursor = 9;
  game.race.nextRank = 7;
  game.betting.combos[1].label = "1 - 2";
  game.betting.combos[15].odds = 22;
  game.betting.combos[15].stake = 100;
  game.roster[8].label = "NO.8";
  game.roster[8].frameB = solidBlock(5);
  game.roster[10].halfName = "x";
  game.brackets[6].halfName = "y";
  game.brackets[1].frameA = solidBlock(3);
  game.race.runners[6].rank = 2;
  game.race.runners[1].x = 400;
  return game;
}

TEST(FlowTitle, EntryToTitleEmptiesTheWholeRecord) {
  ScreenBench bench;
  bench.game = dirtyGame();
  // No key is typed: the title must go on to the settings by itself.
  EXPECT_EQ(advanceFlow(FlowState::Title, bench.game, bench.console), FlowState::Settings);
  const GameState& game = bench.game;
  EXPECT_EQ(game.money, 0);
  EXPECT_EQ(game.betting.cursor, 0);
  EXPECT_EQ(game.race.nextRank, 0);
  EXPECT_EQ(game.lastKey, "");
  for (const auto& combo : game.betting.combos) {
    EXPECT_EQ(combo.label, "");
    EXPECT_EQ(combo.odds, 0);
    EXPECT_EQ(combo.stake, 0);
  }
  for (const auto& slime : game.roster) {
    EXPECT_EQ(slime.label, "");
    EXPECT_EQ(slime.halfName, "");
    EXPECT_TRUE(slime.frameA.empty());
    EXPECT_TRUE(slime.frameB.empty());
  }
  for (const auto& bracket : game.brackets) {
    EXPECT_EQ(bracket.halfName, "");
    EXPECT_TRUE(bracket.frameA.empty());
  }
  for (const auto& runner : game.race.runners) {
    EXPECT_EQ(runner.x, 0);
    EXPECT_EQ(runner.rank, 0);
  }
  // ... and the title then sets its own fields.
  EXPECT_EQ(game.settings.speed, 1);
  EXPECT_EQ(game.settings.red, 7);
  EXPECT_EQ(game.settings.green, 7);
  EXPECT_EQ(game.settings.blue, 7);
  EXPECT_EQ(game.demo.demoX, 110);
  EXPECT_EQ(game.demo.demoStep, 3);
  // This capture is what the game-over screen falls back on when the roster has no picture, so it
  // has to survive the emptying.
  EXPECT_EQ(game.demo.demoFrameB, blockOfFrame(15));
}

// Game over stands for the states other than Title: going through one must not empty anything, or
// money and bets would be lost between screens.
TEST(FlowTitle, OtherStatesKeepTheRecord) {
  ScreenBench bench;
  bench.game = dirtyGame();
  bench.host.typeKeys({"x"});
  EXPECT_EQ(advanceFlow(FlowState::GameOver, bench.game, bench.console), FlowState::Quit);
  EXPECT_EQ(bench.game.money, 123.5f);
  EXPECT_EQ(bench.game.settings.speed, 5);
  EXPECT_EQ(bench.game.roster[8].label, "NO.8");
}

TEST(FlowTitle, ReturnToTitleResetsSettingsAndMoneyButKeepsTheBackground) {
  ScreenBench bench;
  // Runs a single state with its keys typed ahead. An empty list means the state has to finish
  // without asking for a key.
  auto step = [&](FlowState state, const std::vector<KeyText>& keys) {
    bench.host.typeKeys(keys);
    return advanceFlow(state, bench.game, bench.console);
  };
  // Each step builds on the record left by the one before, so these are ASSERTs: going on from a
  // wrong state would only pile up misleading failures.
  ASSERT_EQ(step(FlowState::Title, {}), FlowState::Settings);
  ASSERT_EQ(step(FlowState::Settings, {"1"}), FlowState::SpeedAdjust);
  ASSERT_EQ(step(FlowState::SpeedAdjust, {"2", "2", "3"}), FlowState::ColourAdjust);
  ASSERT_EQ(step(FlowState::ColourAdjust, {"4"}), FlowState::GreenAdjust);
  ASSERT_EQ(step(FlowState::GreenAdjust, {"5", "5", "3"}), FlowState::Settings);
  ASSERT_EQ(step(FlowState::Settings, {"g"}), FlowState::NewGame);
  // Speed starts at 1 and two presses of 2 make it 3; green starts at 7 and two presses of 5 make
  // it 9.
  ASSERT_EQ(bench.game.settings.speed, 3);
  ASSERT_EQ(bench.game.settings.green, 9);
  ASSERT_EQ(step(FlowState::NewGame, {}), FlowState::BracketEntry);
  ASSERT_EQ(bench.game.money, 5000);
  // As if races had been run and the result menu's "r" chosen.
  bench.game.money = 42;

  ASSERT_EQ(step(FlowState::Title, {}), FlowState::Settings);
  EXPECT_EQ(bench.game.settings.speed, 1);
  EXPECT_EQ(bench.game.settings.green, 7);
  EXPECT_EQ(bench.game.money, 0);
  // The record is back at green 7, but the palette still holds the 9 chosen earlier: 0x797 is red
  // 7, green 9, blue 7. Comparing the palette with the settings would be wrong at this point.
  EXPECT_EQ(bench.palette(15), 0x797);
  EXPECT_EQ(bench.palette(13), 0x090);
  // x = 222 is the second column of a bar, so even the shortest bar of 8 pixels would colour it.
  EXPECT_EQ(bench.pixel(222, 248), 0) << "the green bar is empty again";
  EXPECT_EQ(bench.pixel(222, 184), 0) << "the speed bar is empty again";
  ASSERT_EQ(step(FlowState::Settings, {"G"}), FlowState::NewGame);
  ASSERT_EQ(step(FlowState::NewGame, {}), FlowState::BracketEntry);
  EXPECT_EQ(bench.game.money, 5000);
}

// --- New game and next race ----------------------------------------------------------------

struct MoneyCase {
  float money;
  FlowState next;
};

// Zero is the only amount in the table that ends the game; half a unit is enough to go on.
// Deciding does not cost anything, so the money must come out as it went in.
TEST(FlowNextRace, AnyMoneyAtAllBuysAnotherRace) {
  const std::vector<MoneyCase> cases = {
      {0, FlowState::GameOver},
      {0.5f, FlowState::BracketEntry},
      {1, FlowState::BracketEntry},
      {5000, FlowState::BracketEntry},
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money));
    ScreenBench bench;
    // The text colour, the graphics and the text are all spoiled first. On a new screen the checks
    // below would pass even if nextRace reset nothing.
    bench.console.setTextColor(4);
    bench.console.fillBox(0, 0, 639, 399, 15);
    bench.console.printText("left over", console::LineEnd::Yes);
    bench.game.money = c.money;
    // Comparing names rather than enum values makes a failure print the two states in words.
    EXPECT_STREQ(flowStateName(nextRace(bench.game, bench.console)), flowStateName(c.next));
    EXPECT_EQ(bench.screen().textColour, 7);
    EXPECT_EQ(bench.game.money, c.money);
    if (c.next == FlowState::GameOver) {
      EXPECT_TRUE(screenIsClear(bench.screen()));
    }
  }
}

// The starting money replaces what was left and is not added to it: 12345 becomes 5000 just as 0
// does.
TEST(FlowNewGame, StartsWithFiveThousandWhateverWasLeft) {
  for (const float left : {0.0f, 0.5f, 12345.0f}) {
    ScreenBench bench;
    bench.game.money = left;
    EXPECT_EQ(newGame(bench.game, bench.console), FlowState::BracketEntry);
    EXPECT_EQ(bench.game.money, kStartMoney);
  }
}

// --- Game over -----------------------------------------------------------------------------

TEST(FlowGameOver, AnyKeyEndsIt) {
  // One of each kind of key: letters that mean something on other screens, a space, control keys,
  // an arrow, a function key and a two-byte full-width digit.
  const std::vector<KeyText> keys = {"x",
                                     "q",
                                     "g",
                                     " ",
                                     console::KeyText(console::keys::kEnter),
                                     console::KeyText(console::keys::kEscape),
                                     console::KeyText(console::keys::kUp),
                                     console::keys::function(1),
                                     "\x82\x50"};
  for (const KeyText& key : keys) {
    // Some keys can't be printed, so the trace gives their length and first byte. Going through
    // unsigned char makes 0x82 show as 130 even where plain char is signed.
    SCOPED_TRACE("key of " + std::to_string(key.size()) + " bytes starting " +
                 std::to_string(static_cast<unsigned char>(key[0])));
    ScreenBench bench;
    showTitle(bench.game, bench.console);
    GameOverView view;
    recordGameOver(bench, view, key);
    EXPECT_EQ(showGameOver(bench.game, bench.console), FlowState::Quit);
    EXPECT_EQ(view.rows, kGameOverRows);
    // The whole key is kept, so the full-width digit must arrive as both its bytes.
    EXPECT_EQ(bench.game.lastKey, key);
  }
}

TEST(FlowGameOver, WaitsWithTheScreenUnchangedUntilAKeyComes) {
  ScreenBench bench;
  showTitle(bench.game, bench.console);
  std::vector<std::uint64_t> revisions;
  bench.onIdle = [&](const console::KeyRequest&, const console::ScreenModel&, console::KeyQueue&) {
    revisions.push_back(bench.screen().revision);
    return false;
  };
  EXPECT_FALSE(bench.run([&] { return showGameOver(bench.game, bench.console); }, {}, 20));
  // Twenty polls find no key, and the next one ends the run after the hook has seen it too, which
  // makes 21 entries.
  ASSERT_EQ(revisions.size(), 21u);
  // The first entry is taken after the screen is drawn, so an equal last one means that waiting
  // did not redraw anything.
  EXPECT_EQ(revisions.front(), revisions.back());
}

TEST(FlowGameOver, AfterALostGameShowsTheRostersPicture) {
  ScreenBench bench;
  showTitle(bench.game, bench.console);
  // Both pictures exist now, the title's capture and this one. Colour 5 shows that the roster's is
  // preferred.
  bench.game.roster[8].frameB = solidBlock(5);
  GameOverView view;
  recordGameOver(bench, view, "x");
  EXPECT_EQ(showGameOver(bench.game, bench.console), FlowState::Quit);
  EXPECT_EQ(view.picture, solidBlock(5));
  EXPECT_EQ(view.strayPixels, 0);
}

// Neither the title nor a game has run, so both blocks are empty. The screen must skip the
// picture, leave its area black and still take the key.
TEST(FlowGameOver, WithNeitherPictureOnlyTheLinesShow) {
  ScreenBench bench;
  GameOverView view;
  recordGameOver(bench, view, "x");
  EXPECT_EQ(showGameOver(bench.game, bench.console), FlowState::Quit);
  EXPECT_EQ(view.rows, kGameOverRows);
  EXPECT_EQ(view.picture, solidBlock(0));
  EXPECT_EQ(view.strayPixels, 0);
}

TEST(FlowQuit, ClearsTheScreenAndClosesTheConsole) {
  ScreenBench bench;
  showTitle(bench.game, bench.console);
  // The reason for the end is handed on to the host, where gameEnd reads it back after the console
  // has closed.
  quitProgram(bench.game, bench.console, console::GameEnd::GameOver);
  EXPECT_TRUE(screenIsClear(bench.screen()));
  EXPECT_TRUE(bench.host.closed());
  EXPECT_EQ(bench.host.gameEnd(), console::GameEnd::GameOver);
}

// The names are C strings, so STREQ compares their characters; EXPECT_EQ would compare pointers.
// The loop sees only the rows listed, so a state added to the enum has to be added here by hand.
TEST(FlowStateNames, EveryStateHasItsName) {
  struct NameCase {
    FlowState state;
    const char* name;
  };
  const std::vector<NameCase> cases = {
      {FlowState::Title, "Title"},
      {FlowState::Settings, "Settings"},
      {FlowState::SpeedAdjust, "SpeedAdjust"},
      {FlowState::ColourAdjust, "ColourAdjust"},
      {FlowState::RedAdjust, "RedAdjust"},
      {FlowState::GreenAdjust, "GreenAdjust"},
      {FlowState::BlueAdjust, "BlueAdjust"},
      {FlowState::NewGame, "NewGame"},
      {FlowState::NextRace, "NextRace"},
      {FlowState::BracketEntry, "BracketEntry"},
      {FlowState::StartWait, "StartWait"},
      {FlowState::OddsBoard, "OddsBoard"},
      {FlowState::Betting, "Betting"},
      {FlowState::RaceRun, "RaceRun"},
      {FlowState::Result, "Result"},
      {FlowState::GameOver, "GameOver"},
      {FlowState::Quit, "Quit"},
  };
  for (const NameCase& c : cases) EXPECT_STREQ(flowStateName(c.state), c.name);
}

}  // namespace
}  // namespace kw58::game
