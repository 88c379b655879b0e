// The window's kept game on disk and what is left of it when a run ends: the folder (the XDG
// rule, private, the player's own), the lock that keeps two programs from mixing their records,
// symlinks refused, and GameKeeping's end of a run (a game left unfinished stays, one that ended
// leaves nothing). The live host is a headless one: no window is needed for any of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/window/kept_game_file.h"
#include "tests/support/files.h"
#include "tests/support/kept_game_run.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

using kw58::testing::GameKeepingRun;
using kw58::testing::KeptGameFolder;
using kw58::testing::KeptRun;
using kw58::testing::readFile;
using kw58::testing::Start;

TEST(KeptGameFolderRule, FollowsXdgStateHome) {
  struct Case {
    const char* name;
    const char* state;  // "": unset
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_STATE_HOME", "/s", "/h", "/s/kw58"},
      {"unset or empty", "", "/h", "/h/.local/state/kw58"},
      {"relative", "state", "/h", "/h/.local/state/kw58"},
      {"no home", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XdgEnvironment environment;
    environment.stateHome = c.state;
    environment.home = c.home;
    // As paths: Windows joins the parts with its own separator.
    EXPECT_EQ(fs::path(keptGameFolder(environment)), fs::path(c.folder));
  }
}

TEST_F(KeptGameFolder, IsCreatedPrivateAndHoldsTheRecordFromItsFirstLine) {
  KeptGameFile file(folder_, warnings_);
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(file.read().text);
  file.begin();
  file.writeLine("# first");
  // Not yet the kept game: a continued game becomes it only once brought back.
  EXPECT_FALSE(fs::exists(kept()));
  EXPECT_TRUE(file.takeOver());
  file.writeLine("key g");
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
    file.begin();
    file.writeLine("# old");
    file.takeOver();
  }
  {
    KeptGameFile file(folder_, warnings_);
    file.begin();
    file.writeLine("# new");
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
  EXPECT_EQ(play({}, Start::Continue).told,
            "kw58: no game is kept in " + kept().string() + "; a new game starts\n");
  play({"a"});
  const KeptRun continued = play({}, Start::Continue);
  EXPECT_EQ(continued.told, "kw58: continued the game kept in " + kept().string() + "\n");
  // Brought back and left again at the same screen: still kept, as a record of its own.
  ASSERT_TRUE(continued.kept);
  EXPECT_NE(continued.kept->find("\nkey a\n"), std::string::npos) << *continued.kept;
  // A plain start asks, and Continue brings it back just as --continue does.
  const KeptRun asked = play({});
  EXPECT_EQ(asked_, "A game was left unfinished (money 0, race 1). Continue it?");
  EXPECT_EQ(asked.told, "kw58: continued the game kept in " + kept().string() + "\n");
  EXPECT_TRUE(setAside().empty());
}

// Every way a kept game gives way to a new one leaves it, byte for byte, in a set-aside file
// named in the message; none of them touches it before the answer.
TEST_F(GameKeepingRun, AKeptGameThatGivesWayIsSetAsideWhole) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& kept)> damage;  // applied to a game left unfinished
    Start start;
    KeptGameAnswer answer;
    std::string why;  // the message's start
  };
  const auto replace = [](const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readFile(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  };
  const std::vector<Case> cases = {
      {"answered New game", [](const fs::path&) {}, Start::Plain, KeptGameAnswer::NewGame,
       "kw58: a new game"},
      {"--new", [](const fs::path&) {}, Start::New, KeptGameAnswer::Continue,
       "kw58: a new game (--new)"},
      {"written by another version",
       [&](const fs::path& file) { replace(file, "# kw58 9 recording", "# kw58 8 recording"); },
       Start::Continue, KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() +
           ": it was written by kw58 8)"},
      {"another version, asked about",
       [&](const fs::path& file) {
         replace(file, "# kw58 9 recording", "# kw58 \x1b]0;PWNED\x07 recording");
       },
       Start::Plain, KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() +
           ": it was written by kw58 \\x1b]0;PWNED\\x07)"},
      {"cut mid-line", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "key"; },
       Start::Continue, KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() +
           ": its last line is cut off)"},
      {"a flipped check hash",
       [&](const fs::path& file) {
         std::string text = readFile(file);
         const std::size_t at = text.find("check ") + 6;
         text[at] = text[at] == '0' ? '1' : '0';
         std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
       },
       Start::Continue, KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() + ":"},
      {"past the polls a game can wait",
       [&](const fs::path& file) { replace(file, "key a\n", "polls 99999999\nkey a\n"); },
       Start::Plain, KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() + ":"},
      {"longer than a kept game can be",
       [](const fs::path& file) { fs::resize_file(file, kLongestKeptGame + 1); }, Start::Plain,
       KeptGameAnswer::Continue,
       "kw58: the kept game cannot be continued (" + kept().string() +
           " is longer than a kept game can be (2 MB))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "state");
    play({"a"});
    c.damage(kept());
    const std::string before = readFile(kept());
    const KeptRun run = play({"b"}, c.start, c.answer);
    const std::vector<fs::path> aside = setAside();
    ASSERT_EQ(aside.size(), 1U) << run.told;
    EXPECT_EQ(readFile(aside.front()), before);
    EXPECT_TRUE(run.told.starts_with(c.why)) << run.told;
    EXPECT_NE(run.told.find("; the kept game is set aside in " + aside.front().string() + "\n"),
              std::string::npos)
        << run.told;
    // The new game is the kept one now.
    ASSERT_TRUE(run.kept);
    EXPECT_NE(run.kept->find("\nkey b\n"), std::string::npos);
  }
}

TEST_F(GameKeepingRun, ClosingTheQuestionLeavesTheKeptGameAlone) {
  play({"a"});
  const std::string before = readFile(kept());
  const KeptRun run = play({"b"}, Start::Plain, KeptGameAnswer::Closed);
  EXPECT_EQ(run.kept, before);
  EXPECT_TRUE(setAside().empty());
  EXPECT_EQ(run.told, "kw58: no answer; the kept game stays in " + kept().string() + "\n");
}

TEST_F(GameKeepingRun, OnlyTheTenNewestSetAsideGamesStay) {
  fs::create_directories(folder_);
  // Older ones, as earlier runs left them, and a file of the player's that only looks alike.
  for (int day = 10; day < 25; ++day) {
    std::ofstream(fs::path(folder_) / ("unfinished-200001" + std::to_string(day) + "-120000.kw58"))
        << day;
  }
  std::ofstream(fs::path(folder_) / "unfinished-notes.kw58") << "mine";
  play({"a"});
  play({"b"}, Start::New);
  const std::vector<fs::path> aside = setAside();
  ASSERT_EQ(aside.size(), kSetAsideKept);
  EXPECT_EQ(aside.front().filename(), "unfinished-20000116-120000.kw58");
  EXPECT_NE(readFile(aside.back()).find("\nkey a\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(folder_) / "unfinished-notes.kw58"));
}

}  // namespace
}  // namespace kw58::host
