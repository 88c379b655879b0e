// The settings and game-over scripts of tests/scripts, played in-process for their pixels and
// through the real program for its PNG files: what the player sees at each snapshot.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/compose.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"
#include "tests/support/test_game.h"

namespace kw58::game {
namespace {

using testing::blockOfFrame;
using testing::seen;

// Left end of the settings bars, where each count of coloured pixels starts. A bar not yet drawn
// has another colour here and so counts 0.
constexpr int kBarLeft = 221;

std::string readScript(const std::string& name) {
  return testing::readFile(std::string(KW58_SOURCE_DIR) + "/tests/scripts/" + name + ".script");
}

// How far a settings bar of colour `colour` reaches on row y from its left end.
int runLength(const console::ScreenModel& screen, int y, int colour) {
  return testing::runLength(screen, kBarLeft, y, colour);
}

// Turns levels of 0 to 15 into the 0xRRGGBB that seen returns. Multiplying by 17 repeats the hex
// digit: 7 becomes 0x77 and 15 becomes 0xFF. The three levels may differ, so grey(15, 7, 7) is
// 0xFF7777.
std::uint32_t grey(int red, int green, int blue) {
  return static_cast<std::uint32_t>((17 * red) << 16 | (17 * green) << 8 | 17 * blue);
}

// The tests share one playthrough and only read from it, so they can run in any order or alone.
class SettingsScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = std::make_unique<testing::ScriptResult>(testing::playScript(readScript("flow_settings")));
  }
  // Frees the snapshots after the suite's last test instead of holding them until the process
  // ends.
  static void TearDownTestSuite() { run.reset(); }
  static const console::ScreenModel& snap(const std::string& name) { return run->snap(name); }
  // Played once for the whole suite: every test reads its snapshots.
  static inline std::unique_ptr<testing::ScriptResult> run;
};

TEST_F(SettingsScript, EndsWaitingAtTheStartWait) {
  EXPECT_EQ(run->status, 3) << run->error;
  // The count is tied to the script: a snapshot added to flow_settings or taken out changes it.
  EXPECT_EQ(run->snaps.size(), 16u);
}

// What one snapshot must show. A drawn bar is 8 pixels long at level 0 and 6 longer for each
// level, so level 7 gives 8 + 42 = 50 and level 15 gives 98. That leaves 0 free to mean a bar not
// drawn yet.
struct ColourCase {
  const char* snap;
  int red, green, blue;           // the levels the background shows
  int redBar, greenBar, blueBar;  // coloured pixels in each bar; 0 for an empty bar
};

// The rows follow the order of play, and a bar once drawn stays: from red_fifteen on, the red bar
// keeps its 98 pixels while green and blue change.
TEST_F(SettingsScript, BackgroundSwatchesAndBarsFollowTheLevels) {
  const std::vector<ColourCase> cases = {
      {"title", 10, 10, 10, 0, 0, 0},
      {"colour_menu", 10, 10, 10, 0, 0, 0},
      {"red_entered", 10, 10, 10, 0, 0, 0},
      {"red_seven", 7, 7, 7, 50, 0, 0},
      {"red_zero", 0, 7, 7, 8, 0, 0},
      {"red_fifteen", 15, 7, 7, 98, 0, 0},
      {"green_zero", 15, 0, 7, 98, 8, 0},
      {"green_fifteen", 15, 15, 7, 98, 98, 0},
      {"blue_zero", 15, 15, 0, 98, 98, 8},
      {"blue_fifteen", 15, 15, 15, 98, 98, 98},
      {"settings_again", 15, 15, 15, 98, 98, 98},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.snap);
    const console::ScreenModel& screen = snap(c.snap);
    EXPECT_EQ(seen(screen, 10, 10), grey(c.red, c.green, c.blue));
    EXPECT_EQ(seen(screen, 630, 390), grey(c.red, c.green, c.blue));
    // The bars are counted by colour number, not by the colour seen, so changing the palette does
    // not affect their length.
    EXPECT_EQ(runLength(screen, 216, 4), c.redBar);
    EXPECT_EQ(runLength(screen, 248, 2), c.greenBar);
    EXPECT_EQ(runLength(screen, 280, 1), c.blueBar);
    // A swatch appears with its bar and shows its level alone.
    if (c.redBar > 0) {
      // A palette entry holds one hex digit each for red, green and blue. Red 7 is therefore 7 *
      // 256 = 0x700; green is multiplied by 16 and blue stands as it is.
      EXPECT_EQ(screen.palette[12], c.red * 256);
      EXPECT_EQ(seen(screen, 385, 217), grey(c.red, 0, 0));
    }
    if (c.greenBar > 0) {
      EXPECT_EQ(screen.palette[13], c.green * 16);
      EXPECT_EQ(seen(screen, 385, 247), grey(0, c.green, 0));
    }
    if (c.blueBar > 0) {
      EXPECT_EQ(screen.palette[14], c.blue);
      EXPECT_EQ(seen(screen, 385, 278), grey(0, 0, c.blue));
    }
    // The border and the panel keep their colours whatever the background.
    EXPECT_EQ(seen(screen, 1, 1), 0xFFFF00u);
    EXPECT_EQ(seen(screen, 530, 290), 0u);
  }
}

// The demo slime shows the speed by moving, so each row gives the bar's length and the slime's
// left edge together. The shortest bar drawn is 8 pixels, which keeps 0 apart as the empty one.
struct SpeedCase {
  const char* snap;
  int greyPixels;  // 0: the bar is still empty
  int slimeX;
};

TEST_F(SettingsScript, SpeedBarAndDemoSlime) {
  const std::vector<SpeedCase> cases = {
      {"title", 0, 110},          {"speed_entered", 0, 110}, {"speed_fastest", 8, 113},
      {"speed_slowest", 98, 143}, {"colour_menu", 98, 143},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.snap);
    const console::ScreenModel& screen = snap(c.snap);
    EXPECT_EQ(runLength(screen, 184, 8), c.greyPixels);
    console::CapturedBlock slime{24, 24, {}};
    // The pixels are gathered row by row, left to right, because the blocks are compared element
    // by element and the order has to match.
    for (int y = 110; y < 134; ++y) {
      for (int x = c.slimeX; x < c.slimeX + 24; ++x) slime.pixels.push_back(screen.pixel(x, y));
    }
    EXPECT_EQ(slime, blockOfFrame(14));
    // The slime has moved from 110 to 143 by the slowest setting. A black pixel just left of it
    // shows that its earlier positions left no trail on this row.
    EXPECT_EQ(screen.pixel(c.slimeX - 1, 121), 0);
  }
}

// Levels of 15 for red, green and blue pack to 0xFFF and show as white. The roster must leave
// palette entry 15 as the settings set it.
TEST_F(SettingsScript, TheChosenBackgroundCarriesOntoTheRoster) {
  const console::ScreenModel& roster = snap("roster");
  EXPECT_EQ(seen(roster, 10, 10), 0xFFFFFFu);
  EXPECT_EQ(roster.palette[15], 0xFFF);
}

// --- Game over --------------------------------------------------------------------------

TEST(GameOverScript, ShowsTheSlimeAndEndsWithStatusZero) {
  const testing::ScriptResult run = testing::playScript(readScript("flow_game_over"));
  EXPECT_EQ(run.status, 0) << run.error;
  const console::ScreenModel& screen = run.snap("game_over");
  console::CapturedBlock picture{24, 24, {}};
  // Counts coloured pixels outside the 24 by 24 picture. The lines of text do not add to it, since
  // screen.pixel sees the graphics and the text is read through textRow.
  int stray = 0;
  for (int y = 0; y < console::kScreenHeight; ++y) {
    for (int x = 0; x < console::kScreenWidth; ++x) {
      const bool inside = x >= 160 && x < 184 && y >= 90 && y < 114;
      if (inside) picture.pixels.push_back(screen.pixel(x, y));
      if (!inside && screen.pixel(x, y) != 0) ++stray;
    }
  }
  EXPECT_EQ(picture, blockOfFrame(15));
  EXPECT_EQ(stray, 0);
  // A text row is compared over its full 80 columns, here 35 + 11 + 34, so leftover characters on
  // either side would fail too.
  EXPECT_EQ(run.textRow("game_over", 12),
            std::string(35, ' ') + "Game  Over." + std::string(34, ' '));
}

// --- Reset and a lost game -----------------------------------------------------------------

TEST(ResetScript, TitleComesBackWithDefaultsButKeepsTheBackground) {
  // The bars come from the settings, which the title resets, while the background comes from the
  // palette, which it leaves alone. After the reset the red bar is empty although entry 12 still
  // holds 0x600 for the level 6 chosen before.
  const testing::ScriptResult run = testing::playScript(readScript("flow_reset"));
  EXPECT_EQ(run.status, 3) << run.error;
  const console::ScreenModel& before = run.snap("settings_changed");
  EXPECT_EQ(runLength(before, 184, 8), 28);  // speed 3
  EXPECT_EQ(runLength(before, 216, 4), 44);  // red 6
  EXPECT_EQ(seen(before, 10, 10), grey(6, 7, 7));

  const console::ScreenModel& after = run.snap("title_again");
  EXPECT_EQ(runLength(after, 184, 8), 0);
  EXPECT_EQ(runLength(after, 216, 4), 0);
  EXPECT_EQ(seen(after, 10, 10), grey(6, 7, 7));
  EXPECT_EQ(after.palette[12], 0x600);
  console::CapturedBlock slime{24, 24, {}};
  for (int y = 110; y < 134; ++y) {
    for (int x = 110; x < 134; ++x) slime.pixels.push_back(after.pixel(x, y));
  }
  EXPECT_EQ(slime, blockOfFrame(14));
  EXPECT_EQ(seen(run.snap("roster_again"), 10, 10), grey(6, 7, 7));
}

// Unlike the script that quits, this one gets to game over through a played game, and must show
// the same picture.
TEST(LostGameScript, GameOverShowsTheRostersSlimeAndEndsWithStatusZero) {
  const testing::ScriptResult run = testing::playScript(readScript("flow_lost_game"));
  EXPECT_EQ(run.status, 0) << run.error;
  const console::ScreenModel& screen = run.snap("game_over");
  console::CapturedBlock picture{24, 24, {}};
  for (int y = 90; y < 114; ++y) {
    for (int x = 160; x < 184; ++x) picture.pixels.push_back(screen.pixel(x, y));
  }
  EXPECT_EQ(picture, blockOfFrame(15));
  EXPECT_EQ(run.textRow("game_over", 14),
            std::string(34, ' ') + "Push any key." + std::string(33, ' '));
}

// --- The real program's PNG files ---------------------------------------------------------

std::vector<std::uint8_t> readPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.string().c_str()) == 0) return {};
  // The format has to be set before the buffer is sized, because PNG_IMAGE_SIZE works from it:
  // three bytes a pixel for RGB.
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  return pixels;
}

// Expects rows of 640 pixels with no padding, as the row stride of 0 in readPng gives. Pixel (10,
// 10) starts at (10 * 640 + 10) * 3 = 19230. Nothing checks the range here, so the size must be
// verified first.
std::uint32_t pngPixel(const std::vector<std::uint8_t>& rgb, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * 640 + x) * 3;
  return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
}

TEST(SettingsScriptPng, ProgramWritesTheColoursThePlayerChose) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("kw58_flow_png_" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  const std::string command = std::string(KW58_BINARY) + " --script " + KW58_SOURCE_DIR +
                              "/tests/scripts/flow_settings.script --out " + out.string() +
                              " 2>/dev/null";
  // std::system returns a wait status, not the exit code. The code can be taken out with
  // WEXITSTATUS only once WIFEXITED has confirmed a normal end.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  struct PngCase {
    const char* snap;
    std::uint32_t background;
    std::uint32_t redSwatch;
  };
  const std::vector<PngCase> cases = {
      {"title", 0xAAAAAA, 0x000000},     {"red_seven", 0x777777, 0x770000},
      {"red_zero", 0x007777, 0x000000},  {"green_fifteen", 0xFFFF77, 0xFF0000},
      {"blue_zero", 0xFFFF00, 0xFF0000},
  };
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.snap);
    const std::vector<std::uint8_t> rgb = readPng(out / (std::string(c.snap) + ".png"));
    // This has to be an ASSERT: after a failed read the vector is empty, and pngPixel would index
    // past its end.
    ASSERT_EQ(rgb.size(), 640u * 400u * 3u);
    EXPECT_EQ(pngPixel(rgb, 10, 10), c.background);
    EXPECT_EQ(pngPixel(rgb, 385, 217), c.redSwatch);
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace kw58::game
