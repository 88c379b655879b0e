// Watching a replay: the player's keys are ignored except Escape, the end of the file and a
// failed check hold the screen until a key, and the game's own end verifies the last checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/common/exit_status.h"
#include "host/recording/replay_host.h"
#include "host/recording/replay_session.h"
#include "host/script/picture_hash.h"
#include "host/script/script_command.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;
using console::KeyText;
namespace keys = console::keys;

// A small game for watching replays: echoes every key on row 1, "q" ends it.
int echoGame(console::Console& console) {
  console.initScreen();
  std::string echoed;
  for (;;) {
    const KeyText key = console.pollKey();
    if (key == "q") break;
    if (key.empty()) continue;
    echoed += key;
    console.locate(1, 1);
    console.printText(echoed, console::LineEnd::No);
  }
  console.closeConsole();
  return 0;
}

struct Watched {
  int status = 0;
  std::string row1;
  std::string err;
};

// Watches `script` on a headless "window" whose player types `playerKeys` meanwhile.
Watched watch(const std::string& script, const std::vector<KeyText>& playerKeys,
              const fs::path& pictureDir) {
  HeadlessHost shown;
  shown.typeKeys(playerKeys);
  // Where a window would wait for the player's key for ever, this one gives up.
  shown.setEndWhenIdle(true);
  std::ostringstream err;
  const auto replay = replayBesideFiles(shown, parseScript(script, "w.kw58"), pictureDir, err);
  console::Console console(*replay);
  Watched result;
  try {
    const int status = echoGame(console);
    const int checked = replay->finish(console.screen());
    result.status = checked != 0 ? checked : status;
  } catch (const console::ProgramExit& exit) {
    result.status = exit.status;
  }
  result.row1 = testing::textRowOf(console.screen(), 1).substr(0, 8);
  result.err = err.str();
  return result;
}

TEST(ReplayWatch, ThePlayersKeysAreIgnoredExceptEscape) {
  const fs::path dir = fs::temp_directory_path() / ("kw58_watch_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The picture of "ab" on row 1, as the replay will find it.
  const testing::ScriptResult ab = testing::playScript("key a b\nwait\nsnap ab\n", echoGame);
  const std::string hash = pictureHashText(pictureHash(ab.snap("ab")));

  struct Case {
    const char* name;
    std::string script;
    std::vector<KeyText> playerKeys;
    int status;
    const char* row1;
    const char* err;
  };
  const std::vector<Case> cases = {
      {"used up: stands still, then a key ends it",
       "key a\nkey b\ncheck " + hash + "\n",
       {"x", "y"},
       0,
       "ab      ",
       ""},
      {"Escape ends it at once",
       "polls 3\nkey a\npolls 50\nkey b\n",
       {"x", console::KeyText(keys::kEscape)},
       0,
       "        ",
       ""},
      {"a check that fails",
       "key a\nkey c\ncheck " + hash + "\nkey d\n",
       {},
       exitStatus(ExitStatus::CheckFailed),
       "ac      ",
       "kw58: the screen found at line 3 is in 3.png\n"
       "w.kw58:3: the screen differs from the recorded one\n"},
      {"the game's own end", "key a\nkey b\nkey q\n", {"z"}, 0, "ab      ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir / "3.png");
    const Watched watched = watch(c.script, c.playerKeys, dir);
    EXPECT_EQ(watched.status, c.status);
    EXPECT_EQ(watched.row1, c.row1);
    EXPECT_EQ(watched.err, c.err);
    EXPECT_EQ(fs::exists(dir / "3.png"), c.status == exitStatus(ExitStatus::CheckFailed));
  }
  fs::remove_all(dir);
}

// What a "window" under a replay is asked: every key request and every delay, with the number of
// requests that its idle test took for a game waiting (where a window would idle until the
// player's key).
class PacingProbe : public console::Host {
 public:
  void open(const console::ScreenModel&) override {}
  void close(console::GameEnd) override {}
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel&,
                    console::KeyQueue& keys) override {
    ++requests;
    if (idle_.observe(request, keys.empty())) ++idleRequests;
  }
  void delay(std::int64_t iterations, const console::ScreenModel&, console::KeyQueue&) override {
    delays.push_back(iterations);
  }
  console::TimeOfDay timeOfDay() override { return {}; }
  void beep() override {}

  int requests = 0;
  int idleRequests = 0;
  std::vector<std::int64_t> delays;

 private:
  console::IdleTracker idle_;
};

// Polls for keys between delays of one iteration, as a race does; "q" ends it.
int busyGame(console::Console& console) {
  console.initScreen();
  while (console.pollKey() != "q") console.busyDelay(1);
  console.closeConsole();
  return 0;
}

// A replay keeps the game's delays and sets the pace of waiting screens itself: the window never
// idles on a recorded poll, and a key taken on a screen that sat waiting comes one beat after it;
// keys typed ahead and keys taken while the game is busy come with no beat.
TEST(ReplayWatch, AWaitingScreenStaysABeatBeforeItsKeyAndNoPollIdles) {
  struct Case {
    const char* name;
    int (*game)(console::Console&);
    std::string script;
    std::vector<std::int64_t> delays;
  };
  const std::int64_t beat = kReplayKeyBeatIterations;
  const std::vector<Case> cases = {
      {"waiting before a and b; c and q typed ahead",
       echoGame,
       "polls 5\nkey a\npolls 3\nkey b\nkey c\nkey q\n",
       {beat, beat}},
      {"waiting at the start only", echoGame, "polls 2\nkey a b q\n", {beat}},
      {"busy: the game's own delays alone",
       busyGame,
       "polls 4\nkey x\npolls 2\nkey q\n",
       {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PacingProbe shown;
    std::ostringstream err;
    const auto replay =
        replayBesideFiles(shown, parseScript(c.script, "w.kw58"), fs::temp_directory_path(), err);
    console::Console console(*replay);
    EXPECT_EQ(c.game(console), 0);
    EXPECT_EQ(replay->finish(console.screen()), 0);
    EXPECT_EQ(shown.delays, c.delays);
    EXPECT_GT(shown.requests, 0);
    EXPECT_EQ(shown.idleRequests, 0) << "a window would idle on a recorded poll";
    EXPECT_EQ(err.str(), "");
  }
}

// A recording someone sent may name the player's own files: a snap and a failed check write
// beside them under F12's free names, and say which.
TEST(ReplayWatch, ItsFilesNeverReplaceAFile) {
  const fs::path dir = fs::temp_directory_path() / ("kw58_keep_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* name : {"notes.txt", "3.png", "4.png"}) {
    std::ofstream(dir / name) << "the player's " << name;
  }
  fs::create_symlink(dir / "elsewhere.png", dir / "notes-2.png");
  const Watched watched = watch("key a\nsnap notes\ncheck 0000000000000000\n", {}, dir);
  EXPECT_EQ(watched.status, exitStatus(ExitStatus::CheckFailed));
  EXPECT_EQ(watched.err,
            "kw58: snap notes: notes-3.png notes-3.txt\n"
            "kw58: the screen found at line 3 is in 3-2.png\n"
            "w.kw58:3: the screen differs from the recorded one\n");
  for (const char* name : {"notes.txt", "3.png", "4.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(testing::readFile(dir / name), std::string("the player's ") + name);
  }
  EXPECT_FALSE(fs::exists(dir / "elsewhere.png")) << "written through the symlink";
  EXPECT_FALSE(fs::exists(dir / "notes-2.txt")) << "half a set taken";
  EXPECT_GT(fs::file_size(dir / "notes-3.png"), 100u);
  EXPECT_EQ(fs::file_size(dir / "notes-3.txt"), 25u * 81u);
  EXPECT_GT(fs::file_size(dir / "3-2.png"), 100u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kw58::host
