// The title set-up: the framed screen, the name line, the demo slime and the empty bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/screen_bench.h"
#include "title/title.h"

namespace kw58::title {
namespace {

using game::FlowState;
using testing::blockOfFrame;
using testing::ScreenBench;

// Pads the text to a full 80-column row. The width is passed separately because size() counts
// UTF-8 bytes: 速度 is 6 bytes but 4 columns. The text must end by column 80, or the count of
// trailing blanks goes negative and turns into a huge size.
std::string textAt(int column, const std::string& text, int columns) {
  return std::string(column - 1, ' ') + text + std::string(80 - (column - 1) - columns, ' ');
}

// showTitle is left to each test, because some have to change the record, the text colour or the
// palette before it runs.
class TitleTest : public ::testing::Test {
 protected:
  ScreenBench bench;
};

struct PixelCase {
  const char* what;
  int x, y;
  int colour;
};

TEST_F(TitleTest, FramedScreenWithPanelAndEmptyBars) {
  ASSERT_EQ(showTitle(bench.game, bench.console), FlowState::Settings);
  // Points are chosen close to the edges, so a shift of one pixel shows: (1, 1) is border and (2,
  // 2) already background, and (99, 200) is background while the panel starts at 100. The points
  // inside the bars must be 0, since no level is drawn yet.
  const std::vector<PixelCase> cases = {
      {"outside the border", 0, 0, 0},
      {"outside the border, bottom right", 639, 0, 0},
      {"border corner", 1, 1, 6},
      {"border, right edge", 639, 200, 6},
      {"border, bottom edge", 320, 399, 6},
      {"background just inside", 2, 2, 15},
      {"background bottom right", 638, 398, 15},
      {"background beside the panel", 99, 200, 15},
      {"background under the panel", 320, 301, 15},
      {"panel corner", 100, 100, 0},
      {"panel far corner", 540, 300, 0},
      {"panel beyond the slime", 300, 120, 0},
      {"speed bar outline, left", 220, 184, 6},
      {"speed bar outline, right", 320, 184, 6},
      {"speed bar outline, top", 270, 182, 6},
      {"speed bar outline, bottom", 270, 187, 6},
      {"speed bar inside", 221, 183, 0},
      {"red bar outline", 220, 214, 6},
      {"red bar inside", 270, 216, 0},
      {"green bar outline", 320, 251, 6},
      {"green bar inside", 270, 248, 0},
      {"blue bar outline", 270, 278, 6},
      {"blue bar inside", 319, 282, 0},
      {"no swatch yet", 385, 217, 0},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(bench.pixel(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
  }
}

TEST_F(TitleTest, NameLineAndLabels) {
  // A colour other than 7, so that the checks for 7 below show that the title sets its own text
  // colour.
  bench.console.setTextColor(2);
  showTitle(bench.game, bench.console);
  EXPECT_EQ(bench.textRow(23), textAt(65, " kw58.exe ", 10));
  EXPECT_EQ(bench.textRow(12), textAt(17, "速度 　　高　             低", 28));
  EXPECT_EQ(bench.textRow(14), textAt(17, "Red      Ｌ               Ｈ", 28));
  EXPECT_EQ(bench.textRow(16), textAt(17, "Green　　Ｌ　　　　　　 　Ｈ", 28));
  EXPECT_EQ(bench.textRow(18), textAt(17, "Blue     Ｌ　　　　　 　　Ｈ", 28));
  // The end marks stand just outside each bar: 高/Ｌ in columns 26-27, 低/Ｈ in 43-44.
  for (const int row : {12, 14, 16, 18}) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(bench.screen().cell(row, 26).kind, console::CellKind::Lead);
    EXPECT_EQ(bench.screen().cell(row, 43).kind, console::CellKind::Lead);
    EXPECT_EQ(bench.screen().cell(row, 26).colour, 7);
  }
  EXPECT_EQ(bench.textRow(10), std::string(80, ' '));
  // Column 65 holds the blank in front of the name, so column 66 is its first letter.
  EXPECT_EQ(bench.screen().cell(23, 66).colour, 7);
}

TEST_F(TitleTest, DemoSlimeStandsOnThePanelAndBothFramesAreCaptured) {
  showTitle(bench.game, bench.console);
  EXPECT_EQ(bench.game.demo.demoFrameA, blockOfFrame(14));
  EXPECT_EQ(bench.game.demo.demoFrameB, blockOfFrame(15));
  // Both corners are included: 110 to 133 is 24 pixels, the size of a sprite frame.
  EXPECT_EQ(bench.console.captureBlock(110, 110, 133, 133), blockOfFrame(14));
  // Nothing of the stepping frame is left around the standing one.
  for (int y = 100; y <= 150; ++y) {
    for (int x = 100; x <= 150; ++x) {
      // Leaves out the slime's own block; the other 2025 points of the 51 x 51 square must be
      // empty.
      if (x >= 110 && x <= 133 && y >= 110 && y <= 133) continue;
      // ASSERT ends the test at the first stray pixel instead of reporting up to two thousand of
      // them.
      ASSERT_EQ(bench.pixel(x, y), 0) << x << "," << y;
    }
  }
}

TEST_F(TitleTest, SetsTheSettingsAndTheDemoStart) {
  // These start values differ from the expected ones, so the test passes only if showTitle writes
  // the fields itself. They stand for a return to the title after settings were changed.
  bench.game.settings.speed = 9;
  bench.game.settings.red = 1;
  bench.game.demo.demoStep = -3;
  showTitle(bench.game, bench.console);
  EXPECT_EQ(bench.game.settings.speed, 1);
  EXPECT_EQ(bench.game.settings.red, 7);
  EXPECT_EQ(bench.game.settings.green, 7);
  EXPECT_EQ(bench.game.settings.blue, 7);
  // The same corner as the block captured from the screen in the test above.
  EXPECT_EQ(bench.game.demo.demoX, 110);
  EXPECT_EQ(bench.game.demo.demoY, 110);
  EXPECT_EQ(bench.game.demo.demoStep, 3);
}

TEST_F(TitleTest, LeavesThePaletteAsTheLastColourMenuSetIt) {
  bench.console.setPalette(15, 0x123);
  bench.console.setPalette(12, 0x400);
  showTitle(bench.game, bench.console);
  EXPECT_EQ(bench.palette(15), 0x123);
  EXPECT_EQ(bench.palette(12), 0x400);
  // The point (10, 10) lies on the background, colour 15. Its palette value 0x123 is seen with
  // each hex digit doubled, 1 to 11, 2 to 22 and 3 to 33, which gives 0x112233.
  EXPECT_EQ(bench.seen(10, 10), 0x112233u);
}

}  // namespace
}  // namespace kw58::title
