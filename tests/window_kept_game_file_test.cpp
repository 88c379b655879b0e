// The window's kept game on disk and what is left of it when a run ends: the folder (the XDG
// rule, private, the player's own), the lock that keeps two programs from mixing their records,
// symlinks refused, and GameKeeping's end of a run (a game left unfinished stays, one that ended
// leaves nothing). The live host is a headless one: no window is needed for any of it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"
#include "host/script/headless_host.h"
#include "host/script/recorder.h"
#include "host/window/game_keeping.h"
#include "host/window/kept_game_file.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

using kw58::testing::readFile;

class KeptGameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("kw58_kept_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = (root_ / "state" / "kw58").string();
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path kept() const { return fs::path(folder_) / "last.kw58"; }

  fs::path root_;
  std::string folder_;
  std::ostringstream warnings_;
};

TEST(KeptGameFolderRule, FollowsXdgStateHome) {
  struct Case {
    const char* name;
    const char* state;  // nullptr: unset
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_STATE_HOME", "/s", "/h", "/s/kw58"},
      {"unset", nullptr, "/h", "/h/.local/state/kw58"},
      {"empty", "", "/h", "/h/.local/state/kw58"},
      {"relative", "state", "/h", "/h/.local/state/kw58"},
      {"no home", nullptr, nullptr, ""},
  };
  const char* savedState = std::getenv("XDG_STATE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::optional<std::string> state = savedState ? std::optional(savedState) : std::nullopt;
  const std::optional<std::string> home = savedHome ? std::optional(savedHome) : std::nullopt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.state ? ::setenv("XDG_STATE_HOME", c.state, 1) : ::unsetenv("XDG_STATE_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(keptGameFolder(), c.folder);
  }
  state ? ::setenv("XDG_STATE_HOME", state->c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
  home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(KeptGameFolder, IsCreatedPrivateAndHoldsTheRecordFromItsFirstLine) {
  KeptGameFile file(folder_, warnings_);
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(file.read().text);
  ScriptWriter& writer = file.begin();
  writer.writeLine("# first");
  // Not yet the kept game: a continued game becomes it only once brought back.
  EXPECT_FALSE(fs::exists(kept()));
  file.takeOver();
  writer.writeLine("key g");
  EXPECT_EQ(readFile(kept()), "# first\nkey g\n");
  EXPECT_EQ(file.read().text, "# first\nkey g\n");
  EXPECT_EQ(fs::status(kept()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  file.drop();
  EXPECT_FALSE(fs::exists(kept()));
  EXPECT_EQ(warnings_.str(), "");
}

TEST_F(KeptGameFolder, ARecordNotTakenOverLeavesTheKeptOneAlone) {
  {
    KeptGameFile file(folder_, warnings_);
    file.begin().writeLine("# old");
    file.takeOver();
  }
  {
    KeptGameFile file(folder_, warnings_);
    file.begin().writeLine("# new");
  }
  EXPECT_EQ(readFile(kept()), "# old\n");
  EXPECT_FALSE(fs::exists(fs::path(folder_) / "last.kw58.new"));
}

TEST_F(KeptGameFolder, ASecondProgramCannotKeepItsGameWhileTheFirstRuns) {
  KeptGameFile first(folder_, warnings_);
  try {
    KeptGameFile second(folder_, warnings_);
    ADD_FAILURE() << "two programs keep their games in one folder";
  } catch (const KeptGameUnavailable& error) {
    EXPECT_EQ(std::string(error.what()), "another kw58 keeps its game in " + folder_ + " now");
  }
}

TEST_F(KeptGameFolder, RefusesWhatIsNotThePlayersOwn) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::string problem;  // of reading the kept game; empty: the folder itself is refused
    std::string unavailable;
  };
  const fs::path elsewhere = root_ / "elsewhere";
  const std::vector<Case> cases = {
      {"the kept game a symlink",
       [&](const fs::path& folder) {
         fs::create_directories(folder);
         std::ofstream(elsewhere) << "# kw58 0 recording\n";
         fs::create_symlink(elsewhere, folder / "last.kw58");
       },
       folder_ + "/last.kw58 is a symbolic link", ""},
      {"the kept game a folder",
       [](const fs::path& folder) { fs::create_directories(folder / "last.kw58"); },
       folder_ + "/last.kw58 is not a file", ""},
      {"the folder a symlink",
       [&](const fs::path& folder) {
         fs::create_directories(elsewhere);
         fs::create_directories(folder.parent_path());
         fs::create_directory_symlink(elsewhere, folder);
       },
       "", folder_ + " is a symbolic link"},
      {"the folder open to others",
       [](const fs::path& folder) {
         fs::create_directories(folder);
         fs::permissions(folder, fs::perms::all);
       },
       "", folder_ + " is not the player's own folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "state");
    fs::remove_all(elsewhere);
    c.prepare(folder_);
    try {
      KeptGameFile file(folder_, warnings_);
      EXPECT_EQ(c.unavailable, "");
      const KeptGameFile::Reading reading = file.read();
      EXPECT_FALSE(reading.text);
      EXPECT_EQ(reading.problem, c.problem);
    } catch (const KeptGameUnavailable& error) {
      EXPECT_EQ(error.what(), c.unavailable);
    }
  }
  // A symlink's target is never written through.
  EXPECT_FALSE(fs::exists(elsewhere / "last.kw58.new"));
}

// A game that waits for a key at once, takes "e" to end by itself and "x" to fail.
int tinyGame(console::Console& console) {
  console.initScreen();
  for (;;) {
    const console::KeyText key = console.pollKey();
    if (key == "e") break;
    if (key == "x") throw std::logic_error("a fault");
  }
  console.closeConsole();
  return 0;
}

// GameKeeping over a headless host that gives `keys` and then ends the run as the window's
// close does: the kept game left behind, or nothing, and what the player was told.
struct KeptRun {
  std::optional<std::string> kept;
  std::string told;
};

class GameKeepingRun : public KeptGameFolder {
 protected:
  KeptRun play(const std::vector<console::KeyText>& keys, bool continueGame = false) {
    ReplayOptions options;
    options.keep = true;
    options.continueGame = continueGame;
    options.header = {recordingHead("9")};
    std::ostringstream told;
    HeadlessHost live;
    live.typeKeys(keys);
    live.setEndWhenIdle(true);
    ReplaySession session(ReplayOptions{}, told);
    {
      GameKeeping keeping(options, folder_, told);
      try {
        keeping.play(tinyGame, live, session, [] {});
      } catch (const console::ProgramExit&) {
      } catch (const std::logic_error&) {
      }
    }
    KeptRun run;
    if (fs::exists(kept())) run.kept = readFile(kept());
    run.told = told.str();
    return run;
  }
};

TEST_F(GameKeepingRun, AGameLeftUnfinishedStaysAndOneThatEndedLeavesNothing) {
  struct Case {
    const char* name;
    std::vector<console::KeyText> keys;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"the window closed while the game waits", {"a"}, true},
      {"the game ended by itself", {"a", "e"}, false},
      {"the game failed", {"a", "x"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "state");
    const KeptRun run = play(c.keys);
    EXPECT_EQ(run.kept.has_value(), c.kept);
    if (run.kept) {
      EXPECT_TRUE(run.kept->ends_with("\n# end: the window was closed\n")) << *run.kept;
    }
    EXPECT_EQ(run.told, "");
  }
}

TEST_F(GameKeepingRun, ContinueTellsWhatBecameOfTheKeptGame) {
  EXPECT_EQ(play({}, true).told,
            "kw58: no game is kept in " + kept().string() + "; a new game starts\n");
  play({"a"});
  const KeptRun continued = play({}, true);
  EXPECT_EQ(continued.told, "kw58: continued the game kept in " + kept().string() + "\n");
  // Brought back and left again at the same screen: still kept, as a record of its own.
  ASSERT_TRUE(continued.kept);
  EXPECT_NE(continued.kept->find("\nkey a\n"), std::string::npos) << *continued.kept;
  EXPECT_EQ(play({"b"}).told, "kw58: a new game; the unfinished one kept in " + kept().string() +
                                  " gives way to it (kw58 --continue brings a kept game back)\n");
  std::ofstream(kept(), std::ios::app) << "key";
  EXPECT_EQ(play({}, true).told, "kw58: the kept game cannot be continued (" + kept().string() +
                                     ": its last line is cut off); a new game starts\n");
}

}  // namespace
}  // namespace kw58::host
