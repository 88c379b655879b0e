// Recording a game and playing the recording back: a scripted "player" plays the real game
// through the recorder, and the recording must replay the very same game, headless, through
// every check it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/common/exit_status.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/script_writer.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

using kw58::testing::readFile;

fs::path tempPath(const std::string& name) {
  return fs::temp_directory_path() / ("kw58_" + std::to_string(::getpid()) + "_" + name);
}

// Ends the game from inside its Nth delay, as a window closed mid-race does.
class ClosedInDelay : public HeadlessHost {
 public:
  explicit ClosedInDelay(std::uint64_t delays) : closeAt_(delays) {}
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override {
    HeadlessHost::delay(iterations, screen, keys);
    if (delays() == closeAt_) throw console::ProgramExit{0};
  }

 private:
  std::uint64_t closeAt_;
};

struct Recording {
  std::string text;
  int status = 0;
  std::unique_ptr<console::ScreenModel> finalScreen;
  console::ConsoleStats stats;
  std::uint64_t checks = 0;
};

// Plays `player` (a script standing in for the person at the keyboard) on `inner`, recording
// the game.
Recording record(std::string_view player, HeadlessHost& inner,
                 const GameFunction& game = testing::playRealGame) {
  ScriptRunner runner(parseScript(player, "player.script"), clockSetter(inner),
                      [](const std::string&, const console::ScreenModel&) {});
  feedFrom(inner, runner);
  const fs::path path = tempPath("recording");
  Recording result;
  {
    std::ostringstream warnings;
    ScriptWriter writer(path.string(), warnings);
    Recorder recorder(writer);
    RecordingHost host(inner, recorder);
    console::Console console(host);
    try {
      result.status = game(console);
    } catch (const console::ProgramExit& exit) {
      result.status = exit.status;
    }
    result.finalScreen = std::make_unique<console::ScreenModel>(console.screen());
    result.stats = console.stats();
    result.checks = recorder.checks();
    EXPECT_EQ(warnings.str(), "");
  }
  result.text = readFile(path);
  fs::remove(path);
  return result;
}

Recording record(std::string_view player) {
  HeadlessHost inner;
  return record(player, inner);
}

// Settings changed, a new game, brackets, two purchases (one typed with Backspace edits), a race
// with keys pressed during it, the result, the next race and Q on its board. The player types
// ahead of the game and leaves it waiting in between, as a person does.
constexpr std::string_view kWholeGame = R"(clock 21:30:15.25
polls 40
key 1
polls 3
key 2 2
polls 20
key 4
wait
polls 7
key g
wait
key 1 2 3
polls 5
key 4 5 6
wait
key g
wait
polls 30
key p
polls 4
type 12
key bs
type 05
key enter
wait
key down down p
wait
type 300
key enter
polls 12
key g
polls 100
key 1
polls 40
key x
wait
key x
wait
key g
clock 08:15:42.07
wait
key 6 5 4 3 2 1
wait
key g
wait
polls 25
key Q
)";

// The game says how it ended; the recorder writes it as the last line.
TEST(ReplayRecord, AGameOverEndsWithItsLine) {
  const Recording recording = record("key q\nwait\nkey x\n");
  EXPECT_EQ(recording.status, 0);
  EXPECT_TRUE(recording.text.ends_with("\n# end: game over\n")) << recording.text;
}

TEST(ReplayRecord, AWholeGameReplaysThroughEveryCheck) {
  const Recording recording = record(kWholeGame);
  EXPECT_EQ(recording.status, 0);
  EXPECT_GE(recording.checks, 20u) << recording.text;
  EXPECT_NE(recording.text.find("\nclock 21:30:15.25\n"), std::string::npos) << recording.text;
  EXPECT_NE(recording.text.find("\nclock 08:15:42.07\n"), std::string::npos) << recording.text;
  EXPECT_NE(recording.text.find("\nkey bs\n"), std::string::npos) << recording.text;
  EXPECT_TRUE(recording.text.ends_with("\n# end: quit\n")) << recording.text;

  const testing::ScriptResult replay = testing::playScript(recording.text);
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(replay.error, "");
  EXPECT_TRUE(replay.finalScreen->pixels == recording.finalScreen->pixels);
  EXPECT_EQ(replay.stats.polls, recording.stats.polls);
  EXPECT_EQ(replay.stats.keys, recording.stats.keys);
  EXPECT_EQ(replay.stats.randomDraws, recording.stats.randomDraws);
}

}  // namespace
}  // namespace kw58::host

namespace kw58::host {
namespace {

// Reads the clock after empty requests as well as straight after a key, and shows each seed.
int clockGame(console::Console& console) {
  console.initScreen();
  int polls = 0;
  for (;;) {
    const console::KeyText key = console.pollKey();
    if (key == "q") break;
    if (++polls % 7 == 0 || key == "c") {
      console.reseedFromClock();
      console.locate(1 + polls % 20, 1);
      console.printNumber(static_cast<float>(console.seed()), console::LineEnd::No);
    }
    if (key == "d") console.busyDelay(100);
    if (key == "e") console.inputNumber("? ");
  }
  console.closeConsole();
  return 0;
}

TEST(ReplayRecord, EndsAndClockReadingsReplayAsRecorded) {
  struct Case {
    const char* name;
    const char* player;
    std::uint64_t closeInDelay;  // 0: never
    int recordedStatus;
    const char* endComment;
    int replayStatus;
    bool sameFinalScreen;
  };
  const std::vector<Case> cases = {
      {"clock read after empty requests",
       "clock 01:02:03.04\npolls 9\nclock 05:06:07.08\n"
       "polls 9\nkey c\nclock 09:10:11.12\npolls 3\nkey c q\n",
       0, 0, "quit", 0, true},
      {"window closed at a request", "polls 5\nkey c\npolls 3\n", 0,
       exitStatus(ExitStatus::EndedWhileWaiting), "the window was closed",
       exitStatus(ExitStatus::EndedWhileWaiting), true},
      {"window closed in a delay", "polls 5\nkey d\npolls 2\nkey d\n", 2, 0,
       "the window was closed during a delay", exitStatus(ExitStatus::EndedWhileWaiting), false},
      {"Ctrl-C in line entry", "polls 2\nkey e\ntype 12\nkey ctrl-c\n", 0, 0, "quit", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HeadlessHost> inner = c.closeInDelay != 0
                                              ? std::make_unique<ClosedInDelay>(c.closeInDelay)
                                              : std::make_unique<HeadlessHost>();
    const Recording recording = record(c.player, *inner, clockGame);
    EXPECT_EQ(recording.status, c.recordedStatus);
    EXPECT_TRUE(recording.text.ends_with("\n# end: " + std::string(c.endComment) + "\n"))
        << recording.text;
    const testing::ScriptResult replay = testing::playScript(recording.text, clockGame);
    EXPECT_EQ(replay.status, c.replayStatus) << recording.text;
    EXPECT_EQ(replay.error, "");
    if (c.sameFinalScreen) {
      EXPECT_TRUE(replay.finalScreen->cells == recording.finalScreen->cells) << recording.text;
      EXPECT_EQ(replay.stats.polls, recording.stats.polls);
    } else {
      // Cut off inside a delay: the replay plays every recorded request, finishes the delay
      // and stops at the next request, which the recording never reached.
      EXPECT_EQ(replay.stats.polls, recording.stats.polls + 1);
    }
    EXPECT_EQ(replay.stats.randomDraws, recording.stats.randomDraws);
  }
}

TEST(ReplayRecord, OneKeyChangedFailsAtTheFirstCheckAfterIt) {
  const Recording recording = record(kWholeGame);
  // The second digit of the first stake: "1 0 5" becomes "1 9 5" after the Backspace edit.
  std::vector<std::string> lines;
  std::istringstream in(recording.text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const auto bs = std::find(lines.begin(), lines.end(), "key bs");
  ASSERT_NE(bs, lines.end());
  const auto zero = std::find(bs, lines.end(), "key 0");
  ASSERT_NE(zero, lines.end());
  *zero = "key 9";
  const auto check = std::find_if(
      zero, lines.end(), [](const std::string& line) { return line.starts_with("check "); });
  ASSERT_NE(check, lines.end());
  std::string changed;
  for (const std::string& line : lines) changed += line + "\n";

  const testing::ScriptResult replay =
      testing::playScript(changed, testing::playRealGame, "game.kw58");
  EXPECT_EQ(replay.status, exitStatus(ExitStatus::CheckFailed));
  EXPECT_EQ(replay.error, "game.kw58:" + std::to_string(check - lines.begin() + 1) +
                              ": the screen differs from the recorded one");
}

TEST(ReplayRecord, TheCheckAfterTheGamesEndIsVerified) {
  HeadlessHost inner;
  const Recording recording = record("polls 2\nkey c\npolls 2\nkey q\n", inner, clockGame);
  const std::size_t last = recording.text.rfind("check ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(recording.text.substr(last + 22), "\n# end: quit\n");
  std::string changed = recording.text;
  changed.replace(last + 6, 16, "0123456789abcdef");
  const std::string before = changed.substr(0, last);
  const int line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;

  const testing::ScriptResult replay = testing::playScript(changed, clockGame, "end.kw58");
  EXPECT_EQ(replay.status, exitStatus(ExitStatus::CheckFailed));
  EXPECT_EQ(replay.error,
            "end.kw58:" + std::to_string(line) + ": the screen differs from the recorded one");
}

}  // namespace
}  // namespace kw58::host

namespace kw58::host {
namespace {

// At every key request it sees, the lines of every key the game has taken so far are written
// already: the host may wait there (the page does, for the next key), and a page closed
// meanwhile must keep the key that was just typed.
class KeyLinesBeforeTheWait : public HeadlessHost {
 public:
  explicit KeyLinesBeforeTheWait(const std::vector<std::string>& lines) : lines_(lines) {}
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override {
    const auto written = std::count_if(lines_.begin(), lines_.end(), [](const std::string& line) {
      return line.starts_with("key ");
    });
    EXPECT_EQ(written, taken_) << "at request " << requests_;
    ++requests_;
    HeadlessHost::keyRequested(request, screen, keys);
    // The console takes the oldest key straight after this call.
    if (!keys.empty()) ++taken_;
  }

 private:
  const std::vector<std::string>& lines_;
  std::ptrdiff_t taken_ = 0;
  int requests_ = 0;
};

TEST(ReplayRecord, EveryKeyTakenIsWrittenBeforeTheNextRequestWaits) {
  std::vector<std::string> lines;
  KeyLinesBeforeTheWait inner(lines);
  ScriptRunner runner(parseScript("wait\nkey g\nwait\nkey 1 2 3 4 5 6\nwait\nkey g\nwait\nkey p\n"
                                  "wait\nkey 1\nwait\nkey 2\nwait\nkey enter\nwait\nkey q\n",
                                  "player.script"),
                      clockSetter(inner), [](const std::string&, const console::ScreenModel&) {});
  feedFrom(inner, runner);
  Recorder recorder([&lines](std::string_view line) { lines.emplace_back(line); });
  RecordingHost host(inner, recorder);
  console::Console console(host);
  EXPECT_EQ(testing::playRealGame(console), 0);
  // The bracket and the stake's last digit.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "key 2"), 2);
}

}  // namespace
}  // namespace kw58::host
