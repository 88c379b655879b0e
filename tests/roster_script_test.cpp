// The scripted new game of tests/scripts/roster_brackets.script, played in-process, looked at as
// a player sees the pictures: the artwork in its own colours on the roster and in the panel.
// (The script's text layers are compared with their transcripts by the scripted test run.)
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "console/compose.h"
#include "host/common/exit_status.h"
#include "roster/sprites.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"

namespace kw58::roster {
namespace {

const kw58::testing::ScriptResult& played() {
  static const kw58::testing::ScriptResult result = [] {
    const std::string path = std::string(KW58_SOURCE_DIR) + "/tests/scripts/roster_brackets.script";
    return kw58::testing::playScript(kw58::testing::readFile(path), kw58::testing::playRealGame,
                                     path);
  }();
  return result;
}

using kw58::testing::seen;

// The colour a player sees for an artwork colour in the default palette.
std::uint32_t artColour(int colour) {
  return console::paletteXrgb(console::kDefaultPalette[static_cast<std::size_t>(colour)]) &
         0xFFFFFF;
}

// Counts the pixels of the 24 x 24 square at (x, y) that do not show `frame` in its colours.
int wrongPixels(const console::RgbImage& image, int x, int y, int frame) {
  int wrong = 0;
  const SpriteFrame& picture = kSpriteTable.at(static_cast<std::size_t>(frame));
  for (int row = 0; row < kFrameSize; ++row) {
    for (int column = 0; column < kFrameSize; ++column) {
      if (seen(image, x + column, y + row) != artColour(picture[row][column])) ++wrong;
    }
  }
  return wrong;
}

TEST(RosterScriptTest, RunsToTheOddsBoardAndWaits) {
  const auto& run = played();
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.status, host::exitStatus(host::ExitStatus::EndedWhileWaiting));
  for (const char* snap : {"roster", "two_brackets", "start_wait", "still_waiting", "odds_board"}) {
    EXPECT_EQ(run.snaps.count(snap), 1u) << snap;
  }
}

TEST(RosterScriptTest, RosterShowsTwentyFramesInTheirOwnColours) {
  const console::RgbImage image = console::composeRgb(played().snap("roster"));
  for (int slime = 1; slime <= 10; ++slime) {
    SCOPED_TRACE("slime " + std::to_string(slime));
    const int y = 32 * slime + 8;
    EXPECT_EQ(wrongPixels(image, 50, y, 2 * slime - 2), 0) << "frame A";
    EXPECT_EQ(wrongPixels(image, 82, y, 2 * slime - 1), 0) << "frame B";
    EXPECT_EQ(seen(image, 74, y + 5), artColour(15)) << "background right of frame A";
  }
  EXPECT_EQ(seen(image, 1, 200), artColour(6)) << "the yellow border";
  EXPECT_EQ(seen(image, 200, 20), artColour(15)) << "the light grey background";
}

TEST(RosterScriptTest, PanelPreviewsTheChosenSlimes) {
  struct Case {
    const char* snap;
    int bracket;
    int slime;  // 0: the place is still empty
  };
  const Case cases[] = {
      {"two_brackets", 1, 4}, {"two_brackets", 2, 10}, {"two_brackets", 3, 0}, {"start_wait", 1, 4},
      {"start_wait", 2, 10},  {"start_wait", 3, 4},    {"start_wait", 4, 6},   {"start_wait", 5, 2},
      {"start_wait", 6, 9},   {"still_waiting", 6, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.snap) + ", bracket " + std::to_string(c.bracket));
    const console::RgbImage image = console::composeRgb(played().snap(c.snap));
    const int y = 10 + 40 * c.bracket;
    if (c.slime == 0) {
      for (int j = 0; j < kFrameSize; ++j) {
        for (int i = 0; i < kFrameSize; ++i) ASSERT_EQ(seen(image, 310 + i, y + j), 0u);
      }
    } else {
      EXPECT_EQ(wrongPixels(image, 310, y, 2 * c.slime - 2), 0);
    }
  }
}

TEST(RosterScriptTest, StartPromptIsYellowAndDigitsChangeNothing) {
  const console::RgbImage image = console::composeRgb(played().snap("start_wait"));
  // Row 23 covers y = 352..367; "Push" starts at column 40, x = 312.
  int yellow = 0;
  int white = 0;
  for (int y = 352; y < 368; ++y) {
    for (int x = 312; x < 416; ++x) {
      yellow += seen(image, x, y) == 0xFFFF00;
      white += seen(image, x, y) == 0xFFFFFF;
    }
  }
  EXPECT_GT(yellow, 100) << "the glyphs of \"Push  G  key.\"";
  EXPECT_EQ(white, 0) << "nothing of the white bracket line is left";
  EXPECT_EQ(played().snap("still_waiting").pixels, played().snap("start_wait").pixels);
  EXPECT_EQ(played().snap("still_waiting").cells, played().snap("start_wait").cells);
}

}  // namespace
}  // namespace kw58::roster
