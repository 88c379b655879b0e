// The settings menu, the speed adjuster and the colour menus, driven key by key on the headless
// host after a real title set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/screen_bench.h"
#include "title/title.h"

namespace kw58::title {
namespace {

using console::KeyText;
using game::FlowState;
using game::flowStateName;
using game::GameState;
using testing::runLength;
using testing::ScreenBench;

// Neither key below is one that the settings menu acts on. The table uses them to check that a
// cursor key and a two-byte character leave the menu polling.
const KeyText kUp = console::KeyText(console::keys::kUp);
// Two Shift-JIS bytes for one double-width character. The settings menu must not take it for the
// plain "1" that opens the speed adjuster.
const KeyText kFullWidthOne = "\x82\x50";  // "１" from an input method

// A menu row as the player reads it: the line from column 17, blanks elsewhere.
std::string menuRow(const std::string& line, int columns) {
  // The row is 80 columns: 16 blanks, the line, then 64 - columns blanks, so a 50-column line gets
  // 14. The width is passed in because a double-width character takes two columns but three bytes
  // in UTF-8, so line.size() would be wrong. It must not exceed 64, or the count turns negative
  // and becomes a huge string length.
  return std::string(16, ' ') + line + std::string(80 - 16 - columns, ' ');
}

// The trailing blanks belong to the line, and ASCII and full-width spaces are mixed, so an edit
// must keep the column total. Here the double-width characters and the ASCII up to "G:Start" make
// 38 columns, and 12 blanks bring it to the 50 that the tests pass along.
const std::string kSettingsText = "《設定》     1:速度 　2:色調   G:Start            ";
const std::string kSpeedText = "《速度調整》 1:高速   2:低速   3:色調整   4:設定　  ";
const std::string kColourText = "《色調》     1:青     4:緑     7:赤    3:設定     ";
const std::string kRedText = "《色調》　赤    7　←　　→  8 　  3:設定　　    ";
const std::string kGreenText = "《色調》　緑    4  ←  　→  5     3:設定　　    ";
const std::string kBlueText = "《色調》  青  　1  ←    →  2     3:設定　    ";

// Each test gets a fresh bench with the title already shown. Within a test the helpers share that
// bench, so levels, screen contents and the slime's position carry over from one menu run to the
// next.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() { showTitle(bench.game, bench.console); }

  // Feeds the keys in order and then allows the given number of passes without a key. An empty
  // result means the menu had not chosen a next state when the run ended.
  std::optional<FlowState> settings(const std::vector<KeyText>& keys, int idle = 0) {
    return bench.run([this] { return runSettings(bench.game, bench.console); }, keys, idle);
  }
  std::optional<FlowState> speed(const std::vector<KeyText>& keys, int idle = 0) {
    return bench.run([this] { return runSpeedAdjust(bench.game, bench.console); }, keys, idle);
  }
  std::optional<FlowState> colourMenu(const std::vector<KeyText>& keys, int idle = 0) {
    return bench.run([this] { return runColourMenu(bench.game, bench.console); }, keys, idle);
  }
  std::optional<FlowState> channel(Channel which, const std::vector<KeyText>& keys, int idle = 0) {
    return bench.run([this, which] { return runColourChannel(bench.game, bench.console, which); },
                     keys, idle);
  }

  ScreenBench bench;
};

// --- Where each key leads -----------------------------------------------------------------

struct KeyCase {
  // Matched by text against the six names in the loop below, which picks the helper to run.
  const char* menu;
  std::vector<KeyText> keys;
  std::optional<FlowState> next;  // nothing: the menu is still polling
};

// Covers three kinds of key: those that leave, those that adjust and stay, such as "7" and "8" in
// the red menu, and those that are ignored. Cases with several keys show that ignored or adjusting
// keys do not stop a later key from leading on, as in "x", "r", Enter, "2" to the colour menu.
TEST_F(SettingsTest, EveryMenuKeyLeadsWhereTheTableSays) {
  using F = FlowState;
  const std::vector<KeyCase> cases = {
      {"settings", {"q"}, F::GameOver},
      {"settings", {"Q"}, F::GameOver},
      {"settings", {"1"}, F::SpeedAdjust},
      {"settings", {"2"}, F::ColourAdjust},
      {"settings", {"g"}, F::NewGame},
      {"settings", {"G"}, F::NewGame},
      {"settings", {"3"}, std::nullopt},
      {"settings", {"4"}, std::nullopt},
      {"settings", {kUp}, std::nullopt},
      {"settings", {kFullWidthOne}, std::nullopt},
      {"settings", {"x", "r", "\r", "2"}, F::ColourAdjust},
      {"speed", {"4"}, F::Settings},
      {"speed", {"3"}, F::ColourAdjust},
      {"speed", {"1"}, std::nullopt},
      {"speed", {"2"}, std::nullopt},
      {"speed", {"q"}, std::nullopt},
      {"speed", {"g"}, std::nullopt},
      {"speed", {"1", "2", "x", "4"}, F::Settings},
      {"colour", {"3"}, F::Settings},
      {"colour", {"7"}, F::RedAdjust},
      {"colour", {"8"}, F::RedAdjust},
      {"colour", {"4"}, F::GreenAdjust},
      {"colour", {"5"}, F::GreenAdjust},
      {"colour", {"1"}, F::BlueAdjust},
      {"colour", {"2"}, F::BlueAdjust},
      {"colour", {"6"}, std::nullopt},
      {"colour", {"9"}, std::nullopt},
      {"colour", {"q"}, std::nullopt},
      {"colour", {"0", "g", "5"}, F::GreenAdjust},
      {"red", {"3"}, F::Settings},
      {"red", {"1"}, F::BlueAdjust},
      {"red", {"2"}, F::BlueAdjust},
      {"red", {"4"}, F::GreenAdjust},
      {"red", {"5"}, F::GreenAdjust},
      {"red", {"7", "8", "6", "9", "q"}, std::nullopt},
      {"green", {"3"}, F::Settings},
      {"green", {"1"}, F::BlueAdjust},
      {"green", {"2"}, F::BlueAdjust},
      {"green", {"7"}, F::RedAdjust},
      {"green", {"8"}, F::RedAdjust},
      {"green", {"4", "5", "6", "g"}, std::nullopt},
      {"blue", {"3"}, F::Settings},
      {"blue", {"4"}, F::GreenAdjust},
      {"blue", {"5"}, F::GreenAdjust},
      {"blue", {"7"}, F::RedAdjust},
      {"blue", {"8"}, F::RedAdjust},
      {"blue", {"1", "2", "0", "Q"}, std::nullopt},
  };
  // The cases share one bench, so earlier ones leave speed and colour levels changed. That is
  // harmless here because just the next state is compared.
  for (const KeyCase& c : cases) {
    // back() needs a non-empty list, so a case must have at least one key.
    SCOPED_TRACE(std::string(c.menu) + " with keys ending in \"" + c.keys.back() + "\"");
    const std::string menu = c.menu;
    // Stays empty unless one of the names below matches, which would look the same as a menu that
    // is still polling. A new case must therefore use one of these six names.
    std::optional<FlowState> next;
    if (menu == "settings") next = settings(c.keys);
    if (menu == "speed") next = speed(c.keys);
    if (menu == "colour") next = colourMenu(c.keys);
    if (menu == "red") next = channel(Channel::Red, c.keys);
    if (menu == "green") next = channel(Channel::Green, c.keys);
    if (menu == "blue") next = channel(Channel::Blue, c.keys);
    // Must stop the test on a mismatch: the comparison below dereferences both optionals after
    // testing just one of them.
    ASSERT_EQ(next.has_value(), c.next.has_value());
    if (next) {
      // Comparing names rather than enum values makes a failure readable.
      EXPECT_STREQ(flowStateName(*next), flowStateName(*c.next));
    }
  }
}

// The same key has two meanings. In the colour menu "7" opens red and the level stays 7; inside
// red it lowers the level to 6. Leaving with "1" likewise opens blue without lowering it from 7.
TEST_F(SettingsTest, KeyThatOpensAChannelLeavesItsLevelAlone) {
  EXPECT_EQ(colourMenu({"7"}), FlowState::RedAdjust);
  EXPECT_EQ(bench.game.settings.red, 7);
  // A second "7", now inside the red sub-menu, lowers it.
  EXPECT_EQ(channel(Channel::Red, {"7", "1"}), FlowState::BlueAdjust);
  EXPECT_EQ(bench.game.settings.red, 6);
  EXPECT_EQ(bench.game.settings.blue, 7);
}

// The ignored "x" must be replaced by the key that left, and "G" must keep its case.
TEST_F(SettingsTest, LastKeyHoldsTheKeyThatLeftTheMenu) {
  settings({"x", "G"});
  EXPECT_EQ(bench.game.lastKey, "G");
}

// --- Menu lines --------------------------------------------------------------------------

TEST_F(SettingsTest, MenuLinesAreWrittenOverOneAnotherAtRowTen) {
  // One pass without a key is enough to draw the line. The bench is kept throughout, so each line
  // lands on what the previous menu left in row 10.
  settings({}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kSettingsText, 50));
  speed({}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kSpeedText, 52));
  // The settings line is two columns shorter; what it leaves of the longer line is blank.
  settings({}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kSettingsText, 50));
  colourMenu({}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kColourText, 50));
  channel(Channel::Red, {}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kRedText, 49));
  channel(Channel::Green, {}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kGreenText, 49));
  channel(Channel::Blue, {}, 1);
  EXPECT_EQ(bench.textRow(10), menuRow(kBlueText, 47));
  EXPECT_EQ(bench.screen().cell(10, 17).colour, 7);
}

struct RewriteCase {
  const char* menu;
  std::string text;
  int columns;
};

// Makes each menu poll twice and damages the row in between. A menu that printed its line just
// once on entry would leave the row full of "#" at the second poll.
TEST_F(SettingsTest, MenuLineIsWrittenAgainOnEveryPass) {
  const std::vector<RewriteCase> cases = {
      {"settings", kSettingsText, 50}, {"speed", kSpeedText, 52}, {"colour", kColourText, 50},
      {"red", kRedText, 49},           {"green", kGreenText, 49}, {"blue", kBlueText, 47},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.menu);
    ScreenBench fresh;
    showTitle(fresh.game, fresh.console);
    // Between two polls, scribble over the menu row; the next pass must put the line back.
    int requests = 0;
    std::string rowOnSecondPass;
    // Called when the menu asks for a key and none is queued. Returning true lets the menu go on
    // with the pushed key, and returning false ends the run.
    fresh.onIdle = [&](const console::KeyRequest&, const console::ScreenModel&,
                       console::KeyQueue& queue) {
      if (++requests == 1) {
        fresh.console.locate(10, 1);
        fresh.console.printText(std::string(80, '#'), console::LineEnd::No);
        // None of the six menus acts on "x", so it completes the pass without changing state or
        // leaving.
        queue.push("x");
        return true;
      }
      rowOnSecondPass = fresh.textRow(10);
      return false;
    };
    const std::string menu = c.menu;
    GameState& game = fresh.game;
    console::Console& con = fresh.console;
    // The key list is empty so that the first poll already reaches the callback.
    fresh.run(
        [&] {
          if (menu == "settings") return runSettings(game, con);
          if (menu == "speed") return runSpeedAdjust(game, con);
          if (menu == "colour") return runColourMenu(game, con);
          if (menu == "red") return runColourChannel(game, con, Channel::Red);
          if (menu == "green") return runColourChannel(game, con, Channel::Green);
          return runColourChannel(game, con, Channel::Blue);
        },
        {});
    EXPECT_EQ(requests, 2);
    // The "#" signs around the text must survive: 16 before it and, for the 52-column speed line,
    // 12 after it. A menu that cleared the whole row would fail here.
    EXPECT_EQ(rowOnSecondPass, std::string(16, '#') + c.text + std::string(64 - c.columns, '#'))
        << "the line must be written again from column 17, leaving the rest of the row";
  }
}

// --- Speed -------------------------------------------------------------------------------

constexpr int kSpeedBarY = 184;
constexpr int kSpeedBarGrey = 8;

struct SpeedCase {
  const char* name;
  std::vector<KeyText> keys;
  float speed;
};

// "2" adds 1 to the speed value and "1" takes 1 away, so a higher value is slower. Presses beyond
// a limit must be dropped and not stored up: eleven "2" from 1 stop at 10, and three "1" then give
// 7, where an unclamped count would give 9.
TEST_F(SettingsTest, SpeedStaysWithinOneToTenAndTheBarFollowsIt) {
  const std::vector<KeyText> nineSlower(9, "2");
  std::vector<KeyText> elevenSlower(11, "2");
  std::vector<KeyText> downFromTen = elevenSlower;
  downFromTen.insert(downFromTen.end(), {"1", "1", "1"});
  const std::vector<SpeedCase> cases = {
      {"no key", {"x"}, 1},
      {"faster at 1", {"1"}, 1},
      {"faster twice at 1", {"1", "1"}, 1},
      {"one slower", {"2"}, 2},
      {"slower then faster", {"2", "2", "1"}, 2},
      {"nine slower", nineSlower, 10},
      {"slower at 10", elevenSlower, 10},
      {"three faster from 10", downFromTen, 7},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBench fresh;
    showTitle(fresh.game, fresh.console);
    fresh.run([&] { return runSpeedAdjust(fresh.game, fresh.console); }, c.keys);
    EXPECT_EQ(fresh.game.settings.speed, c.speed);
    // The grey run is 10 * speed - 2 pixels from x = 221, the rest black up to the outline.
    const int grey = static_cast<int>(10 * c.speed - 2);
    for (int y = 183; y <= 186; ++y) {
      EXPECT_EQ(runLength(fresh.screen(), 221, y, kSpeedBarGrey), grey) << "row " << y;
      EXPECT_EQ(runLength(fresh.screen(), 221 + grey, y, 0), 99 - grey) << "row " << y;
    }
    EXPECT_EQ(fresh.pixel(220, kSpeedBarY), 6);
    EXPECT_EQ(fresh.pixel(320, kSpeedBarY), 6);
    EXPECT_EQ(fresh.pixel(250, 182), 6);
    EXPECT_EQ(fresh.pixel(250, 187), 6);
  }
}

// Both runs draw on the same screen, so the long bar must also replace the short one. At the upper
// limit it covers x = 221 to 318 and leaves 319 black.
TEST_F(SettingsTest, SpeedBarsAtTheLimitsAreEightAndNinetyEightPixels) {
  speed({"1"});
  EXPECT_EQ(runLength(bench.screen(), 221, kSpeedBarY, kSpeedBarGrey), 8);
  EXPECT_EQ(bench.pixel(229, kSpeedBarY), 0);
  speed(std::vector<KeyText>(12, "2"));
  EXPECT_EQ(runLength(bench.screen(), 221, kSpeedBarY, kSpeedBarGrey), 98);
  EXPECT_EQ(bench.pixel(319, kSpeedBarY), 0);
}

// --- Colour channels ---------------------------------------------------------------------

struct ChannelCase {
  const char* name;
  Channel channel;
  std::vector<KeyText> keys;
  float level;
  // The palette entry that this channel sets. The swatch is painted with the same entry number.
  int entry;
  // Colours are 0xRGB with four bits for each part, so red at 15 is 0xF00 in its own entry and
  // 0xF77 in entry 15 while green and blue are still 7.
  int entryValue;
  int barY;
  int barColour;
  int swatchX, swatchY;
  int backgroundValue;  // palette entry 15
};

// Levels start at 7, so eight steps down and nine steps up each go one press past the limit. The
// case must then end at exactly 0 or 15, with no wrap-around into a neighbouring colour part.
TEST_F(SettingsTest, ChannelLevelsStayWithinZeroToFifteenAndSetTheirPaletteEntries) {
  const std::vector<KeyText> eightDown(8, "7");
  const std::vector<KeyText> nineUp(9, "8");
  const std::vector<ChannelCase> cases = {
      {"red untouched", Channel::Red, {"x"}, 7, 12, 0x700, 216, 4, 385, 217, 0x777},
      {"red to 0", Channel::Red, eightDown, 0, 12, 0x000, 216, 4, 385, 217, 0x077},
      {"red to 15", Channel::Red, nineUp, 15, 12, 0xF00, 216, 4, 385, 217, 0xF77},
      {"green down 1", Channel::Green, {"4"}, 6, 13, 0x060, 248, 2, 385, 247, 0x767},
      {"green to 0", Channel::Green, std::vector<KeyText>(8, "4"), 0, 13, 0x000, 248, 2, 385, 247,
       0x707},
      {"green to 15", Channel::Green, std::vector<KeyText>(9, "5"), 15, 13, 0x0F0, 248, 2, 385, 247,
       0x7F7},
      {"blue up 1", Channel::Blue, {"2"}, 8, 14, 0x008, 280, 1, 385, 278, 0x778},
      {"blue to 0", Channel::Blue, std::vector<KeyText>(8, "1"), 0, 14, 0x000, 280, 1, 385, 278,
       0x770},
      {"blue to 15", Channel::Blue, std::vector<KeyText>(9, "2"), 15, 14, 0x00F, 280, 1, 385, 278,
       0x77F},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBench fresh;
    showTitle(fresh.game, fresh.console);
    const auto next =
        fresh.run([&] { return runColourChannel(fresh.game, fresh.console, c.channel); }, c.keys);
    EXPECT_FALSE(next.has_value());
    const float level = c.channel == Channel::Red     ? fresh.game.settings.red
                        : c.channel == Channel::Green ? fresh.game.settings.green
                                                      : fresh.game.settings.blue;
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(fresh.palette(c.entry), c.entryValue);
    EXPECT_EQ(fresh.palette(15), c.backgroundValue);
    // The coloured run is 6 * level + 8 pixels; x = 319 stays black even at 15.
    const int run = static_cast<int>(6 * c.level + 8);
    EXPECT_EQ(runLength(fresh.screen(), 221, c.barY, c.barColour), run);
    EXPECT_EQ(runLength(fresh.screen(), 221 + run, c.barY, 0), 99 - run);
    // pixel() gives the palette index, not the colour seen, so the value stays the same whatever
    // the level is.
    EXPECT_EQ(fresh.pixel(c.swatchX, c.swatchY), c.entry);
    // The untouched entries of the other channels keep their default colours.
    for (int other = 12; other <= 14; ++other) {
      if (other != c.entry) {
        EXPECT_EQ(fresh.palette(other), console::kDefaultPalette[other]);
      }
    }
  }
}

// Running the red menu applies the stored levels even before a key is pressed. Entry 15 goes from
// 0xAAA to 7 in each part, and entry 12 becomes 7 * 256 = 1792, which is 0x700.
TEST_F(SettingsTest, EnteringRedWithNoKeyRecoloursTheBackgroundToLevelSeven) {
  EXPECT_EQ(bench.palette(15), 0xAAA);
  // seen() gives the 24-bit colour after the palette, with each four-bit part doubled: 0xA becomes
  // 0xAA.
  EXPECT_EQ(bench.seen(10, 10), 0xAAAAAAu);
  channel(Channel::Red, {}, 1);
  EXPECT_EQ(bench.game.settings.red, 7);
  EXPECT_EQ(bench.palette(12), 1792);
  EXPECT_EQ(bench.palette(15), 0x777);
  EXPECT_EQ(bench.seen(10, 10), 0x777777u);
  EXPECT_EQ(bench.seen(385, 217), 0x770000u);  // the red swatch: level 7 alone
  // The swatch fills (380, 212)-(390, 222) and nothing beyond.
  EXPECT_EQ(bench.pixel(380, 212), 12);
  EXPECT_EQ(bench.pixel(390, 222), 12);
  EXPECT_EQ(bench.pixel(379, 217), 0);
  EXPECT_EQ(bench.pixel(391, 217), 0);
  EXPECT_EQ(bench.pixel(385, 211), 0);
  EXPECT_EQ(bench.pixel(385, 223), 0);
}

// Three separate menu runs must add up, since each one keeps the levels set before it: 15 * 256 +
// 4 * 16 + 0 is 0xF40. The extra "8" and "1" presses are absorbed at the limits.
TEST_F(SettingsTest, BackgroundMixesAllThreeLevels) {
  channel(Channel::Red, std::vector<KeyText>(9, "8"));    // red 15
  channel(Channel::Green, std::vector<KeyText>(3, "4"));  // green 4
  channel(Channel::Blue, std::vector<KeyText>(8, "1"));   // blue 0
  EXPECT_EQ(bench.palette(15), 0xF40);
  EXPECT_EQ(bench.seen(10, 10), 0xFF4400u);
  EXPECT_EQ(bench.seen(385, 217), 0xFF0000u);
  EXPECT_EQ(bench.seen(385, 247), 0x004400u);
  EXPECT_EQ(bench.seen(385, 278), 0x000000u);
  // The artwork colours 1, 2, 4, 6 and 8 keep their defaults, so the bars keep theirs.
  EXPECT_EQ(bench.seen(222, 216), 0xFF0000u);
  EXPECT_EQ(bench.seen(222, 248), 0x00FF00u);
  EXPECT_EQ(bench.seen(1, 1), 0xFFFF00u);
}

// --- Demo slime --------------------------------------------------------------------------

struct DemoCase {
  // x and step are the values after this many passes from a fresh title, where the slime starts at
  // x = 110.
  int passes;
  float x;
  float step;
};

// Each pass moves 3 pixels: 110 + 130 * 3 = 500. The step is still 3 on arrival and changes sign
// in the next pass, giving 497. From 500 to 119 takes 381 / 3 = 127 passes, hence pass 257, and
// pass 258 turns right again.
TEST_F(SettingsTest, DemoSlimeWalksToFiveHundredAndBackToOneNineteen) {
  const std::vector<DemoCase> cases = {
      {1, 113, 3},    {2, 116, 3},    {130, 500, 3}, {131, 497, -3},
      {256, 122, -3}, {257, 119, -3}, {258, 122, 3}, {259, 125, 3},
  };
  for (const DemoCase& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.passes) + " passes");
    ScreenBench fresh;
    showTitle(fresh.game, fresh.console);
    fresh.run([&] { return runSpeedAdjust(fresh.game, fresh.console); }, {}, c.passes);
    EXPECT_EQ(fresh.game.demo.demoX, c.x);
    EXPECT_EQ(fresh.game.demo.demoStep, c.step);
    EXPECT_EQ(fresh.game.demo.demoY, 110);
  }
}

TEST_F(SettingsTest, DemoSlimeStandsAtItsNewPlaceOnAnOtherwiseBlackPanel) {
  speed({}, 5);  // five passes: 110 -> 125
  ASSERT_EQ(bench.game.demo.demoX, 125);
  const console::CapturedBlock shown = bench.console.captureBlock(125, 110, 148, 133);
  EXPECT_EQ(shown, bench.game.demo.demoFrameA);
  // This strip covers the places the slime has walked through, so a frame that was not erased
  // would show here. ASSERT stops at the first wrong pixel instead of reporting hundreds.
  for (int x = 101; x < 125; ++x) {
    for (int y = 101; y < 160; ++y) ASSERT_EQ(bench.pixel(x, y), 0) << x << "," << y;
  }
  // Leaving and coming back carries on from where it stood.
  EXPECT_EQ(speed({"4"}), FlowState::Settings);
  speed({}, 1);
  EXPECT_EQ(bench.game.demo.demoX, 128);
}

// The pause grows with the speed value: 1400 iterations at 1 and 5000 at 10, spent twice in a
// pass.
TEST_F(SettingsTest, EachPassPausesTwiceForTheDemoDelay) {
  speed({}, 1);
  EXPECT_EQ(bench.host.delays(), 2u);
  EXPECT_EQ(bench.host.delayIterations(), 2u * 1400u);
  speed(std::vector<KeyText>(9, "2"));
  // The counter runs on for the life of the bench and already holds the pauses of earlier passes,
  // so the last pass is measured as a difference.
  const std::uint64_t before = bench.host.delayIterations();
  speed({}, 1);
  EXPECT_EQ(bench.host.delayIterations() - before, 2u * 5000u);
}

TEST_F(SettingsTest, MenusWithoutTheDemoDoNotPause) {
  settings({"x", "y"});
  colourMenu({"x", "y"});
  channel(Channel::Green, {"x", "4"});
  EXPECT_EQ(bench.host.delays(), 0u);
  EXPECT_EQ(bench.game.demo.demoX, 110);
}

}  // namespace
}  // namespace kw58::title
