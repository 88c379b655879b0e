// F12's folder as `xdg-user-dir PICTURES` finds it: the desktop's user-dirs.dirs, which that
// script sources over the environment, then the environment, then the home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/window/xdg_folders.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

// Finds the pictures folder twice over: picturesFolderFrom gets the file's text, the environment
// value and the home folder as arguments, while picturesFolder collects them itself from a scratch
// folder. The table covers the parsing and the order of precedence; the fixture redirects the
// environment variables, then restores them, to check where the file is looked for.
TEST(WindowXdgFolders, PicturesFolderAsXdgUserDirReadsIt) {
  struct Case {
    const char* name;
    const char* userDirs;
    const char* environment;  // XDG_PICTURES_DIR, nullptr when unset
    const char* folder;
  };
  // The text is read much as a shell would read it: quotes, backslash escapes, a trailing comment
  // and both spellings of HOME are understood, and a later assignment replaces an earlier one.
  // $HOMEX must not be taken for $HOME followed by an X. A value that gives no absolute folder
  // ends at the home folder.
  const Case cases[] = {
      {"as xdg-user-dirs writes it",
       "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       nullptr, "/home/me/Bilder"},
      {"an absolute folder", "XDG_PICTURES_DIR=\"/data/shots\"\n", nullptr, "/data/shots"},
      {"${HOME}, no quotes, leading blanks", "  XDG_PICTURES_DIR=${HOME}/Pics # mine\n", nullptr,
       "/home/me/Pics"},
      {"escaped characters in quotes", "XDG_PICTURES_DIR=\"$HOME/my \\\"shots\\\"\"\n", nullptr,
       "/home/me/my \"shots\""},
      {"the last line wins, as in the shell",
       "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", nullptr, "/home/me/New"},
      {"the file wins over the environment", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/env/pics",
       "/home/me/Bilder"},
      {"no file: the environment", "", "/env/pics", "/env/pics"},
      {"a file without the line: the environment", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/env/pics",
       "/env/pics"},
      {"a relative folder names none", "XDG_PICTURES_DIR=\"Pictures\"\n", nullptr, "/home/me"},
      {"$HOMEX is another variable", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n", nullptr, "/home/me"},
      {"an empty environment value is unset", "", "", "/home/me"},
      {"nothing at all: the home folder", "", nullptr, "/home/me"},
      {"a similar name is not the key", "XDG_PICTURES_DIRS=\"/x\"\n", nullptr, "/home/me"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(picturesFolderFrom(c.userDirs, c.environment, "/home/me"),
              std::filesystem::path(c.folder));
  }
}

// The whole lookup with a real user-dirs.dirs under XDG_CONFIG_HOME, as F12 does it.
class WindowPicturesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = kw58::testing::scratchFolder("kw58-xdg");
    environment_.home = (root_ / "home").string();
    environment_.configHome = (root_ / "config").string();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
  XdgEnvironment environment_;
};

TEST_F(WindowPicturesFolder, ReadsUserDirsUnderTheConfigHome) {
  EXPECT_EQ(picturesFolder(environment_), root_ / "home");
  std::filesystem::create_directories(root_ / "config");
  std::ofstream(root_ / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures/\"\n";
  EXPECT_EQ(picturesFolder(environment_), root_ / "home" / "Pictures");
  EXPECT_EQ(configHome(environment_), root_ / "config");
}

TEST_F(WindowPicturesFolder, TheEnvironmentsFolderWithoutUserDirs) {
  environment_.picturesDir = (root_ / "pictures").string();
  EXPECT_EQ(picturesFolder(environment_), root_ / "pictures");
}

// Read as window.conf is: what is not a small regular file is refused at once (a FIFO that
// nobody writes would hold F12, and with it the window, for as long as nobody writes: those
// cases, which Windows has no files for, are in window_user_dirs_fifo_device_test.cpp).
TEST_F(WindowPicturesFolder, AUserDirsThatIsNoSmallFileIsRefused) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
  };
  const std::vector<Case> cases = {
      {"a folder",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"far too long",
       [](const std::filesystem::path& file) {
         std::ofstream(file) << std::string(100000, '#') << "\nXDG_PICTURES_DIR=\"/elsewhere\"\n";
       }},
  };
  std::filesystem::create_directories(root_ / "config");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = root_ / "config" / "user-dirs.dirs";
    std::filesystem::remove_all(file);
    c.make(file);
    EXPECT_EQ(picturesFolder(environment_), root_ / "home");
  }
}

TEST_F(WindowPicturesFolder, ARelativeConfigHomeIsIgnoredForTheHomeOne) {
  environment_.configHome = "relative/config";
  EXPECT_EQ(configHome(environment_), root_ / "home" / ".config");
}

}  // namespace
}  // namespace kw58::host
