// What the window keeps between runs: the file's form, every way a file can be garbage, where
// it lives, and one warning for a damaged one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "host/window/window_memory.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

// Exercises the remembered window first as text and then as a file. The early tests work on
// strings alone: formatting and parsing must undo each other, a refused text must come with a
// reason, and the path is worked out from an XdgEnvironment filled in by hand. The later tests
// load and save through a fixture that gives each its own scratch folder. They collect warnings in
// a string stream, so how much is said is checked along with what is loaded.
TEST(WindowMemory, WhatIsWrittenReadsBackTheSame) {
  // The two flags differ only in the last row, so it alone would show them being swapped between
  // writing and reading. It is also the only row that sets a language instead of leaving the
  // default.
  const RememberedWindow windows[] = {{1280, 960, false, false},
                                      {1917, 1131, true, true},
                                      {640, 400, true, false, console::Language::English}};
  for (const RememberedWindow& window : windows) {
    const ParsedWindowMemory parsed = parseRememberedWindow(formatRememberedWindow(window));
    // Stops the test here on a refusal, because the next line dereferences the result.
    ASSERT_TRUE(parsed.window) << parsed.problem;
    EXPECT_EQ(*parsed.window, window);
  }
}

// The screens' language: `lang en|ja`; a file written before it had one is Japanese.
TEST(WindowMemory, TheLanguageIsRememberedAndOldFilesAreJapanese) {
  const ParsedWindowMemory english =
      parseRememberedWindow("width 1280\nheight 960\nsquare no\nfullscreen no\nlang en\n");
  ASSERT_TRUE(english.window) << english.problem;
  EXPECT_EQ(english.window->language, console::Language::English);
  const ParsedWindowMemory old =
      parseRememberedWindow("width 1280\nheight 960\nsquare no\nfullscreen no\n");
  ASSERT_TRUE(old.window) << old.problem;
  EXPECT_EQ(old.window->language, console::Language::Japanese);
  // The newlines on both sides of the searched text demand a whole line of its own, so a longer
  // value such as "lang english" would not match.
  EXPECT_NE(formatRememberedWindow({640, 400, true, false, console::Language::English})
                .find("\nlang en\n"),
            std::string::npos);
}

TEST(WindowMemory, GarbageIsRefusedWithAReason) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Most rows are the four-line text accepted in the language test with one thing spoiled, so the
  // refusal can be pinned on that change. "lang" may be absent, but once present it must be known
  // and appear once.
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
      {"another language", "width 1280\nheight 960\nsquare no\nfullscreen no\nlang fr\n"},
      {"a language twice", "width 1280\nheight 960\nsquare no\nfullscreen no\nlang en\nlang ja\n"},
      {"binary", "\x89PNG\r\n\x1a\n\0\0\0"},
      {"another program's file", "[window]\nwidth=1280\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedWindowMemory parsed = parseRememberedWindow(c.text);
    EXPECT_FALSE(parsed.window);
    EXPECT_FALSE(parsed.problem.empty());
  }
}

TEST(WindowMemory, ThePathFollowsTheXdgRules) {
  struct Case {
    const char* name;
    const char* configHome;  // "" stands for unset, as XdgEnvironment has it
    const char* home;
    const char* path;
  };
  // A relative XDG_CONFIG_HOME counts as unset and falls back to .config under the home folder.
  // When the home is empty or relative too, the path is empty, meaning there is no place for the
  // file.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", "/cfg", "/home/player", "/cfg/kw58/window.conf"},
      {"unset", "", "/home/player", "/home/player/.config/kw58/window.conf"},
      {"relative", "relative/dir", "/home/player", "/home/player/.config/kw58/window.conf"},
      {"no home", "", "", ""},
      {"a relative home is none", "", "home/player", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XdgEnvironment environment;
    environment.home = c.home;
    environment.configHome = c.configHome;
    EXPECT_EQ(windowMemoryPath(environment), c.path);
  }
}

// The path lies one folder below the scratch folder, and SetUp does not create that kw58 folder.
// Tests that plant something at the path create it first. TearDown also runs after a failed
// ASSERT, so the tree is removed either way.
class WindowMemoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = kw58::testing::scratchFolder("kw58-memory").string();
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
  // Nothing has made the kw58 folder yet, so saving has to create it as well as the file.
  saveRememberedWindow(path, RememberedWindow{800, 600, false, true}, warnings);
  EXPECT_EQ(warnings.str(), "");
  const auto loaded = loadRememberedWindow(path, warnings);
  ASSERT_TRUE(loaded);
  // The extra parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(*loaded, (RememberedWindow{800, 600, false, true}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory + "/kw58"),
                          std::filesystem::directory_iterator{}),
            1)
      << "a temporary file was left beside it";
}

TEST_F(WindowMemoryFile, AGarbageFileGivesOneWarningAndIsWrittenAnew) {
  std::filesystem::create_directories(directory + "/kw58");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(path) << "width lots\n";
  std::ostringstream warnings;
  EXPECT_FALSE(loadRememberedWindow(path, warnings));
  const std::string said = warnings.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(path), std::string::npos) << said;
  saveRememberedWindow(path, RememberedWindow{1280, 960, false, false}, warnings);
  // A fresh stream is needed because the first one still holds the complaint about the garbage.
  std::ostringstream none;
  EXPECT_TRUE(loadRememberedWindow(path, none));
  EXPECT_EQ(none.str(), "");
}

// Whatever sits at the settings' path, the start reads at most a few KiB of it, never waits, and
// says in one line why it was not used.
TEST_F(WindowMemoryFile, WhatIsNotAWindowFileIsReadInBoundedTimeAndMemory) {
  namespace fs = std::filesystem;
  fs::create_directories(directory + "/kw58");
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* said;
  };
  // In the sparse row the comma expression first creates an empty file, then yields its path for
  // resizing. The last row expects control bytes spelled out, 0x1b as the four characters \x1b, so
  // a terminal showing the warning does not act on them.
  const Case kCases[] = {
      {"a sparse file of 1 GiB",
       [](const std::string& path) { fs::resize_file((std::ofstream(path), path), 1ull << 30); },
       "too long for a window file"},
      {"a symlink to /dev/zero",
       [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
       "is a device, not a file"},
      {"a FIFO nobody writes", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
       "is a FIFO, not a file"},
      {"a directory", [](const std::string& path) { fs::create_directory(path); },
       "is a directory"},
      {"escape bytes",
       [](const std::string& path) { std::ofstream(path) << "\x1b]0;X\x07\x1b[2J\n"; },
       "line 1: '\\x1b]0;X\\x07\\x1b[2J' is not understood"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous row left, be it file, link, FIFO or directory. A symlink is removed
    // itself, without touching the device it names.
    fs::remove_all(path);
    c.make(path);
    std::ostringstream warnings;
    EXPECT_FALSE(loadRememberedWindow(path, warnings));
    const std::string said = warnings.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

TEST_F(WindowMemoryFile, AReadOnlyFileIsLeftAsItIsWithOneWarning) {
  std::filesystem::create_directories(directory + "/kw58");
  std::ofstream(path) << "# mine\n";
  // This replaces all the permission bits, leaving only owner read. The folder stays writable, and
  // on POSIX a rename over the file would still succeed there, so saving has to heed the file's
  // own mode.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  std::ostringstream warnings;
  saveRememberedWindow(path, RememberedWindow{800, 600, false, true}, warnings);
  EXPECT_EQ(warnings.str(),
            "kw58: the window's settings were not saved: " + path + " is read-only\n");
  std::ifstream file(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "# mine\n");
}

// Settings kept in a dotfiles folder and linked in: the link stays, the file it names is new.
TEST_F(WindowMemoryFile, ASymlinkStaysAndItsTargetIsReplaced) {
  namespace fs = std::filesystem;
  fs::create_directories(directory + "/kw58");
  fs::create_directories(directory + "/dotfiles");
  const std::string kept = directory + "/dotfiles/window.conf";
  std::ofstream(kept) << "width lots\n";
  // A relative target is resolved from the link's own folder: kw58/../dotfiles/window.conf is the
  // kept file.
  fs::create_symlink("../dotfiles/window.conf", path);
  std::ostringstream warnings;
  saveRememberedWindow(path, RememberedWindow{800, 600, true, false}, warnings);
  EXPECT_EQ(warnings.str(), "");
  // symlink_status looks at the link itself, where status would follow it and report the target.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
  EXPECT_EQ(fs::read_symlink(path), "../dotfiles/window.conf");
  // Loading by the target's own path, not through the link, shows that the new settings landed
  // there.
  const auto loaded = loadRememberedWindow(kept, warnings);
  ASSERT_TRUE(loaded) << warnings.str();
  EXPECT_EQ(*loaded, (RememberedWindow{800, 600, true, false}));
  EXPECT_EQ(
      std::distance(fs::directory_iterator(directory + "/dotfiles"), fs::directory_iterator{}), 1)
      << "a temporary file was left beside the target";
}

}  // namespace
}  // namespace kw58::host
