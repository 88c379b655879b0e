// What the window keeps between runs and the window a start then gets: the file's form, every
// way a file can be garbage, the command line over the file, and the desktop over both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/window/window_fit.h"
#include "host/window/window_memory.h"

namespace kw58::host {
namespace {

// Formats a window to text, parses that text again and compares the two structs, so a field that
// only one side handles breaks the match. The flags are tried both equal and different, which
// catches two flags swapped on one side only.
TEST(WindowMemory, WhatIsWrittenReadsBackTheSame) {
  const RememberedWindow windows[] = {
      {1280, 960, false, false}, {1917, 1131, true, true}, {640, 400, true, false}};
  for (const RememberedWindow& window : windows) {
    const ParsedWindowMemory parsed = parseRememberedWindow(formatRememberedWindow(window));
    // A fatal check, because the next line dereferences the optional; a refused parse prints its
    // reason here instead.
    ASSERT_TRUE(parsed.window) << parsed.problem;
    EXPECT_EQ(*parsed.window, window);
  }
}

// Most cases take the valid four-line form, width, height, square and fullscreen, and spoil one
// thing, so a refusal can be pinned to that one rule. A key missing, repeated or unknown refuses
// the whole text; no partly filled window comes back.
TEST(WindowMemory, GarbageIsRefusedWithAReason) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"a key missing", "width 1280\nheight 960\nsquare no\n"},
      {"a key twice", "width 1280\nwidth 1280\nheight 960\nsquare no\nfullscreen no\n"},
      {"unknown key", "width 1280\nheight 960\nsquare no\nfullscreen no\ncolour red\n"},
      {"not a number", "width wide\nheight 960\nsquare no\nfullscreen no\n"},
      {"negative", "width -5\nheight 960\nsquare no\nfullscreen no\n"},
      {"zero", "width 0\nheight 960\nsquare no\nfullscreen no\n"},
      {"absurdly large", "width 99999\nheight 960\nsquare no\nfullscreen no\n"},
      {"number with junk", "width 1280px\nheight 960\nsquare no\nfullscreen no\n"},
      {"flag not yes or no", "width 1280\nheight 960\nsquare 1\nfullscreen no\n"},
      {"binary", "\x89PNG\r\n\x1a\n\0\0\0"},
      {"another program's file", "[window]\nwidth=1280\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedWindowMemory parsed = parseRememberedWindow(c.text);
    EXPECT_FALSE(parsed.window);
    // Only the presence of a reason is checked, so its wording can change freely.
    EXPECT_FALSE(parsed.problem.empty());
  }
}

// The environment belongs to the whole process, so both variables are put back at the end for the
// tests that run after this one.
TEST(WindowMemory, ThePathFollowsTheXdgRules) {
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, since setenv may invalidate the pointer getenv returned. Later the pointer
  // serves only to tell a variable that was set from one that was not.
  const std::string restoreConfig = savedConfig != nullptr ? savedConfig : "";
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome != nullptr ? savedHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(windowMemoryPath(), "/cfg/kw58/window.conf");
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(windowMemoryPath(), "/home/player/.config/kw58/window.conf");
  // A relative path does not count under the XDG rules, so the folder falls back to .config under
  // HOME.
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);
  EXPECT_EQ(windowMemoryPath(), "/home/player/.config/kw58/window.conf");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(windowMemoryPath(), "/home/player/.config/kw58/window.conf");
  savedConfig != nullptr ? setenv("XDG_CONFIG_HOME", restoreConfig.c_str(), 1)
                         : unsetenv("XDG_CONFIG_HOME");
  savedHome != nullptr ? setenv("HOME", restoreHome.c_str(), 1) : unsetenv("HOME");
}

// Gives each test a fresh directory of its own. The path points into a kw58 folder that does not
// exist yet, so a test either has saving create it or makes it itself.
class WindowMemoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array and not a pointer to a literal, because mkdtemp writes the chosen name over
    // the X characters.
    char pattern[] = "/tmp/kw58-memory-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    path = directory + "/kw58/window.conf";
  }
  void TearDown() override { std::filesystem::remove_all(directory); }
  std::string directory;
  std::string path;
};

TEST_F(WindowMemoryFile, AMissingFileIsSilentAndSavingCreatesIt) {
  std::ostringstream warnings;
  EXPECT_FALSE(loadRememberedWindow(path, warnings));
  EXPECT_EQ(warnings.str(), "");
  saveRememberedWindow(path, RememberedWindow{800, 600, false, true}, warnings);
  EXPECT_EQ(warnings.str(), "");
  const auto loaded = loadRememberedWindow(path, warnings);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, (RememberedWindow{800, 600, false, true}));
  // The distance from a directory iterator to the end iterator is the number of entries: 1 is the
  // saved file alone, 2 would mean something was left next to it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory + "/kw58"),
                          std::filesystem::directory_iterator{}),
            1)
      << "a temporary file was left beside it";
}

TEST_F(WindowMemoryFile, AGarbageFileGivesOneWarningAndIsWrittenAnew) {
  std::filesystem::create_directories(directory + "/kw58");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded below.
  std::ofstream(path) << "width lots\n";
  std::ostringstream warnings;
  EXPECT_FALSE(loadRememberedWindow(path, warnings));
  const std::string said = warnings.str();
  // One newline means one line of warning; the next check wants the path in it, so the player can
  // find the file.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(path), std::string::npos) << said;
  saveRememberedWindow(path, RememberedWindow{1280, 960, false, false}, warnings);
  // A new stream, because the first one still holds the warning about the garbage.
  std::ostringstream none;
  EXPECT_TRUE(loadRememberedWindow(path, none));
  EXPECT_EQ(none.str(), "");
}

TEST(WindowFit, TheCommandLineThenTheLastWindowThenTheDefault) {
  const DesktopArea desktop{0, 0, 1920, 1200};
  const RememberedWindow squareBig{1500, 900, true, true};
  const RememberedWindow tallSmall{700, 520, false, false};
  struct Case {
    const char* name;
    // In order: square, scale, fullscreen. A scale of 0 means none was given, and the default size
    // is then that of scale 2: 1280 x 960 for 4:3, 1280 x 800 for square. A given scale also sets
    // the shape and drops a remembered fullscreen, as the --scale 1 case shows.
    WindowOptions options;
    std::optional<RememberedWindow> remembered;
    PixelShape shape;
    int width;
    int height;
    bool fullscreen;
  };
  const Case cases[] = {
      {"nothing: the default 4:3", {}, std::nullopt, PixelShape::Tall, 1280, 960, false},
      {"--square alone", {true, 0, false}, std::nullopt, PixelShape::Square, 1280, 800, false},
      {"last window, all of it", {}, squareBig, PixelShape::Square, 1500, 900, true},
      {"last 4:3 window", {}, tallSmall, PixelShape::Tall, 700, 520, false},
      {"--scale says 4:3 and a size",
       {false, 1, false},
       squareBig,
       PixelShape::Tall,
       640,
       480,
       false},
      {"--square over a 4:3 memory: its size is not for square",
       {true, 0, false},
       tallSmall,
       PixelShape::Square,
       1280,
       800,
       false},
      {"--square keeps a square memory's size",
       {true, 0, false},
       squareBig,
       PixelShape::Square,
       1500,
       900,
       true},
      {"--fullscreen over a windowed memory",
       {false, 0, true},
       tallSmall,
       PixelShape::Tall,
       700,
       520,
       true},
      {"--scale 3 fits: taken as asked",
       {false, 3, false},
       std::nullopt,
       PixelShape::Tall,
       1920,
       1440,
       false},
  };
  // Scale 3 in 4:3 is 1920 x 1440, too high for the 1200 lines of the other desktop. This one
  // leaves 20 pixels across and 60 down for the window's frame.
  const DesktopArea tall{0, 0, 1940, 1500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesktopArea& area = c.options.scale == 3 ? tall : desktop;
    const WindowChoice choice = chooseWindow(c.options, c.remembered, area);
    EXPECT_EQ(choice.shape, c.shape);
    EXPECT_EQ(choice.size.width, c.width);
    EXPECT_EQ(choice.size.height, c.height);
    EXPECT_EQ(choice.fullscreen, c.fullscreen);
    // A notice is for a request that had to be changed; here each one is met as it stands.
    EXPECT_EQ(choice.notice, "");
  }
}

TEST(WindowFit, AScaleTooBigForTheDesktopIsReducedWithOneLine) {
  // Scale 4 would be 2560 x 1920 and scale 3 1920 x 1440, both higher than 1200; scale 2, 1280 x
  // 960, is the first that fits.
  const WindowChoice choice = chooseWindow({false, 4, false}, std::nullopt, {0, 0, 1920, 1200});
  EXPECT_EQ(choice.size.width, 1280);
  EXPECT_EQ(choice.size.height, 960);
  EXPECT_EQ(
      choice.notice,
      "kw58: --scale 4 does not fit the 1920 x 1200 desktop; the window opens at --scale 2\n");
  // Square at 4 is 2560 x 1600; 3 (1920 x 1200) leaves no room for the title bar either.
  const WindowChoice square = chooseWindow({true, 4, false}, std::nullopt, {0, 0, 1920, 1200});
  EXPECT_EQ(square.size.width, 1280);
  EXPECT_EQ(square.size.height, 800);
  // A desktop smaller than any scale: the smallest window, never a larger one.
  const WindowChoice tiny = chooseWindow({false, 2, false}, std::nullopt, {0, 0, 800, 500});
  EXPECT_EQ(tiny.size.width, 640);
  EXPECT_EQ(tiny.size.height, 480);
}

TEST(WindowFit, ARememberedSizeLargerThanTheDesktopIsCutToIt) {
  const WindowChoice choice =
      chooseWindow({}, RememberedWindow{3000, 2000, false, false}, {0, 30, 1366, 738});
  EXPECT_LE(choice.size.width + kFrameAllowanceWidth, 1366);
  EXPECT_LE(choice.size.height + kFrameAllowanceHeight, 738);
  // The bounds above would also accept a far smaller window; this one demands that the height use
  // all the room the frame leaves.
  EXPECT_EQ(choice.size.height, 738 - kFrameAllowanceHeight);
}

TEST(WindowFit, TheTitleBarStartsInsideTheUsableArea) {
  const DesktopArea panelled{0, 32, 1920, 1048};  // a panel across the top
  const WindowSize size{1280, 960};
  const WindowPosition at = centredIn(panelled, size);
  // The position is that of the window's contents, with the title bar above it, so the allowance
  // is subtracted before comparing with the panel's lower edge at 32. The contents must end by 32
  // + 1048 = 1080, so y can be at most 120.
  EXPECT_GE(at.y - kFrameAllowanceHeight, panelled.y);
  EXPECT_LE(at.y + size.height, panelled.y + panelled.height);
  // Centred across: (1920 - 1280) / 2 = 320.
  EXPECT_EQ(at.x, 320);
}

}  // namespace
}  // namespace kw58::host
