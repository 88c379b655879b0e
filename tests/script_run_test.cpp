// `kw58 --script` as a whole, run in-process on a small test game: files, exit statuses,
// messages and the --stats counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/script/run_script.h"
#include "host/script/script_command.h"
#include "record/one_based.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;
using console::Console;
using console::KeyText;
using console::LineEnd;

// Echoes every key at the cursor; "q" ends the game, "d" takes a delay and a random number,
// "r" starts drawing a random number on every poll (and stops writing), "!" is a console
// fault and "#" a table number out of range, both programming errors. Like the game's menus it
// writes its prompt line again on every pass.
int echoGame(Console& console) {
  console.initScreen();
  bool restless = false;
  // Every key echoed so far is kept, so each pass can print the whole text again from row 1,
  // column 1. With the same keys, two passes leave the same screen and the same cursor position.
  std::string echoed;
  for (;;) {
    // Once "r" has been taken, nothing is written any more, so the screen stays as it was at the
    // last pass before it, without the "r" itself.
    if (!restless) {
      console.locate(25, 1);
      console.printText("> ", LineEnd::No);
      console.locate(1, 1);
      console.printText(echoed, LineEnd::No);
    }
    const KeyText key = console.pollKey();
    // This comes before the empty check, so a poll that brings no key still draws a number.
    if (restless) console.randomUnit();
    if (key.empty()) continue;
    if (key == "q") return 0;
    if (key == "!") throw console::ConsoleFault("locate: row 99 is outside 1..25");
    if (key == "#") {
      // The table holds places 1 to 6, so asking for place 7 throws before anything is added to
      // the echo.
      const game::OneBased<int, 6> slimes;
      echoed += std::to_string(slimes[7]);
    }
    // "r" and "d" do not leave the pass here; they also reach the echo below, whereas "q" and "!"
    // have already ended the game.
    if (key == "r") restless = true;
    if (key == "d") {
      console.busyDelay(250);
      console.randomUnit();
    }
    echoed += key;
  }
}

TEST(ScriptIdle, AGameWritingItsPromptAgainSitsWaiting) {
  const testing::ScriptResult run = testing::playScript("key a\nwait\nsnap idle\n", echoGame);
  EXPECT_EQ(run.status, exitStatus(ExitStatus::EndedWhileWaiting));
  EXPECT_EQ(run.error, "");
  // The blank after the "a" shows that repeated passes overwrite the echo in place instead of
  // adding to it.
  EXPECT_EQ(run.textRow("idle", 1).substr(0, 2), "a ");
  EXPECT_EQ(run.textRow("idle", 25).substr(0, 3), ">  ");
}

// Runs scripts through runScript with real files, in a fresh directory for each test. run() writes
// the text to play.script there, messages collect in err_, and started_ tells whether the game
// function was entered at all. A mistake found in time must leave started_ false.
class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The leading :: is needed: inside kw58, plain testing means the project's own helper
    // namespace, not GoogleTest's.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs from other build directories out of each other's way.
    dir_ = fs::path(::testing::TempDir()) /
           ("kw58_script_run_" + std::to_string(getpid()) + "_" + test->name());
    // Files left by an earlier run under the same name would upset the checks that a snapshot does
    // not exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path writeScript(const std::string& text) {
    const fs::path path = dir_ / "play.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before its path is returned. Binary mode keeps the bytes as given, which the UTF-8 tests
    // rely on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  int run(const std::string& text, const fs::path& out, bool stats = false) {
    ScriptOptions options;
    options.scriptPath = writeScript(text).string();
    options.outDir = out.string();
    options.outGiven = true;
    options.stats = stats;
    return runScript(
        options,
        [this](Console& console) {
          // Set before the game makes its first console call, so even a game that throws at once
          // counts as started.
          started_ = true;
          return echoGame(console);
        },
        err_);
  }
  static std::string readFile(const fs::path& path) { return testing::readFile(path); }

  fs::path dir_;
  std::ostringstream err_;
  bool started_ = false;
};

TEST_F(ScriptRun, GameEndingItselfGivesStatusZeroAndSnapshotsInANewDirectory) {
  // SetUp makes dir_ alone, so neither "new" nor "shots" exists yet and the run has to create both
  // levels.
  const fs::path out = dir_ / "new" / "shots";
  EXPECT_EQ(run("key a b\nsnap ab\ntype \xE6\xBC\xA2\nsnap kanji\nkey q\n", out), 0);
  EXPECT_EQ(err_.str(), "");
  ASSERT_TRUE(fs::exists(out / "ab.png"));
  // A PNG file starts with the byte 0x89, so the letters are at offsets 1 to 3.
  EXPECT_EQ(readFile(out / "ab.png").substr(1, 3), "PNG");
  const std::string text = readFile(out / "ab.txt");
  // One text row is 80 columns and a newline, 81 bytes while all of it is ASCII. The 25 newlines
  // below mean that the last row ends in one too.
  EXPECT_EQ(text.substr(0, 81), "ab" + std::string(78, ' ') + "\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  // The offsets are bytes, not columns: two for "ab" and three for the kanji in UTF-8.
  EXPECT_EQ(readFile(out / "kanji.txt").substr(0, 5), "ab\xE6\xBC\xA2");
}

TEST_F(ScriptRun, UsedUpScriptGivesStatusThree) {
  EXPECT_EQ(run("key a\n", dir_), exitStatus(ExitStatus::EndedWhileWaiting));
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ScriptRun, SyntaxErrorStopsBeforeAnythingRuns) {
  // The snapshot stands before the bad fourth line, so its absence shows that the whole script is
  // checked before the first command is played.
  EXPECT_EQ(run("key a\nsnap early\nkey b\nfly away\n", dir_ / "out"),
            exitStatus(ExitStatus::UsageError));
  EXPECT_EQ(err_.str(), (dir_ / "play.script").string() + ":4: unknown command \"fly\"\n");
  EXPECT_FALSE(started_);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "early.png"));
}

TEST_F(ScriptRun, OverlongUtf8IsRefusedBeforeAnythingRuns) {
  // C0 80 would otherwise be typed as a NUL byte and E0 80 AF as a slash.
  EXPECT_EQ(run("key a\ntype \xC0\x80\ntype \xE0\x80\xAF\n", dir_),
            exitStatus(ExitStatus::UsageError));
  EXPECT_EQ(err_.str(), (dir_ / "play.script").string() + ":2: the line is not valid UTF-8\n");
  EXPECT_FALSE(started_);
}

TEST_F(ScriptRun, RuntimeErrorKeepsTheSnapshotsAlreadyWritten) {
  EXPECT_EQ(run("key x\nsnap before\nkey r\nwait\nsnap after\n", dir_),
            exitStatus(ExitStatus::UsageError));
  EXPECT_EQ(err_.str(), (dir_ / "play.script").string() +
                            ":4: wait did not settle within 1000000 key requests\n");
  EXPECT_TRUE(fs::exists(dir_ / "before.png"));
  EXPECT_TRUE(fs::exists(dir_ / "before.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "after.png"));
}

TEST_F(ScriptRun, ConsoleFaultIsAnInternalError) {
  EXPECT_EQ(run("key a !\n", dir_), host::exitStatus(host::ExitStatus::InternalError));
  EXPECT_EQ(err_.str(), "kw58: internal error: locate: row 99 is outside 1..25\n");
}

TEST_F(ScriptRun, TableNumberOutOfRangeIsAnInternalError) {
  // A logic_error that is no ConsoleFault once ended the process with an abort.
  EXPECT_EQ(run("key a #\n", dir_), exitStatus(ExitStatus::InternalError));
  EXPECT_EQ(err_.str(), "kw58: internal error: table number 7 outside 1..6\n");
}

TEST_F(ScriptRun, MissingScriptFile) {
  // run() would create the script file, so the options are filled in by hand here.
  ScriptOptions options;
  options.scriptPath = (dir_ / "none.script").string();
  EXPECT_EQ(runScript(options, echoGame, err_), exitStatus(ExitStatus::UsageError));
  EXPECT_EQ(err_.str(),
            options.scriptPath + ": cannot open the script (No such file or directory)\n");
}

TEST_F(ScriptRun, OutputDirectoryThatIsAFile) {
  std::ofstream(dir_ / "plain") << "x";
  EXPECT_EQ(run("key q\n", dir_ / "plain"), exitStatus(ExitStatus::UsageError));
  // The directory is dealt with before the game starts, so a bad one costs no play.
  EXPECT_FALSE(started_);
  EXPECT_NE(err_.str().find("kw58: cannot create the snapshot directory"), std::string::npos);
}

TEST_F(ScriptRun, StatsCountWhatTheGameDid) {
  // Polls: a, d, d, empty (the polls line), q.
  EXPECT_EQ(run("key a d d\npolls 1\nkey q\n", dir_, true), 0);
  // The keys are a, d, d and q; the empty poll is not one of them. Each "d" adds one delay of 250
  // iterations and one draw, hence 2 delays, 500 iterations and 2 draws.
  EXPECT_EQ(err_.str(),
            "polls 5\n"
            "keys 4\n"
            "delays 2\n"
            "delay-iterations 500\n"
            "random-draws 2\n");
}

TEST_F(ScriptRun, StatsArePrintedWhenTheScriptRunsOut) {
  EXPECT_EQ(run("key a\n", dir_, true), exitStatus(ExitStatus::EndedWhileWaiting));
  // The first poll takes "a"; the second finds the script used up and ends the run, so it counts
  // as a poll but not as a key.
  EXPECT_EQ(err_.str(),
            "polls 2\n"
            "keys 1\n"
            "delays 0\n"
            "delay-iterations 0\n"
            "random-draws 0\n");
}

TEST(ScriptHelpers, PlayScriptKeepsSnapshotsInMemory) {
  const testing::ScriptResult run =
      testing::playScript("key h i\nsnap hi\nkey q\n", echoGame, "mem.script");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.textRow("hi", 1), "hi" + std::string(78, ' '));
  EXPECT_EQ(run.textRow("hi", 2), std::string(80, ' '));
  // The closing "q" counts as well: h, i, q.
  EXPECT_EQ(run.stats.keys, 3u);
}

TEST(ScriptHelpers, PlayScriptEndsAsTheProgramDoes) {
  const testing::ScriptResult fault = testing::playScript("key !\n", echoGame);
  EXPECT_EQ(fault.status, exitStatus(ExitStatus::InternalError));
  // The text is the one runScript prints, but without the newline at its end.
  EXPECT_EQ(fault.error, "kw58: internal error: locate: row 99 is outside 1..25");
  const testing::ScriptResult range = testing::playScript("key #\n", echoGame);
  EXPECT_EQ(range.status, exitStatus(ExitStatus::InternalError));
  EXPECT_EQ(range.error, "kw58: internal error: table number 7 outside 1..6");
}

TEST(ScriptHelpers, PlayScriptReportsMistakes) {
  // The third argument is the name that messages put before the line number; no file of that name
  // is needed.
  const testing::ScriptResult run = testing::playScript("key nope\n", echoGame, "bad.script");
  EXPECT_EQ(run.status, exitStatus(ExitStatus::UsageError));
  EXPECT_EQ(run.error, "bad.script:1: unknown key \"nope\"");
}

}  // namespace
}  // namespace kw58::host
