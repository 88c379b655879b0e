// The command line: which mode each set of arguments picks, the messages for bad ones, and the
// exit statuses of the program as a whole.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "app/version.h"
#include "console/console.h"
#include "host/common/exit_status.h"

namespace kw58::app {
namespace {

using Args = std::vector<std::string>;

// Each row states the window and script fields together, so an option that disturbs another's
// default fails here. Some rows hold rules of order: a repeated --scale takes the later value (2,
// then 3, gives 3), --help followed by --version stays Help, and --script takes the next argument
// as its value even when that begins with a dash, as "-weird" does.
TEST(Options, GoodCommandLines) {
  struct Case {
    Args args;
    Mode mode;
    bool square;
    // Zero means that no --scale was given. It cannot be typed: BadCommandLines has 0 refused like
    // any other value outside 1 to 4.
    int scale;
    bool fullscreen;
    const char* script;
    const char* outDir;
    bool stats;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{},                                          Mode::Window,  false, 0, false, "", ".", false},
      {{"--square"},                                Mode::Window,  true,  0, false, "", ".", false},
      {{"--scale", "1"},                            Mode::Window,  false, 1, false, "", ".", false},
      {{"--scale", "4"},                            Mode::Window,  false, 4, false, "", ".", false},
      {{"--scale=3"},                               Mode::Window,  false, 3, false, "", ".", false},
      {{"--fullscreen"},                            Mode::Window,  false, 0, true,  "", ".", false},
      {{"--fullscreen", "--scale", "2", "--square"}, Mode::Window, true,  2, true,  "", ".", false},
      {{"--scale", "2", "--scale", "3"},            Mode::Window,  false, 3, false, "", ".", false},
      {{"--help"},                                  Mode::Help,    false, 0, false, "", ".", false},
      {{"--square", "--help"},                      Mode::Help,    true,  0, false, "", ".", false},
      {{"--version"},                               Mode::Version, false, 0, false, "", ".", false},
      {{"--help", "--version"},                     Mode::Help,    false, 0, false, "", ".", false},
      {{"-h"},                                      Mode::Help,    false, 0, false, "", ".", false},
      {{"--script", "a.script"},                    Mode::Script,  false, 0, false, "a.script", ".", false},
      {{"--script=a.script"},                       Mode::Script,  false, 0, false, "a.script", ".", false},
      {{"--script", "a.script", "--out", "shots", "--stats"},
                                                    Mode::Script,  false, 0, false, "a.script", "shots", true},
      {{"--stats", "--out", "o", "--script", "-weird"},
                                                    Mode::Script,  false, 0, false, "-weird", "o", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const Options options = parseOptions(c.args);
    // Checked first, so a line refused by mistake shows its message ahead of the mismatches that
    // follow from it.
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.mode, c.mode);
    EXPECT_EQ(options.window.square, c.square);
    EXPECT_EQ(options.window.scale, c.scale);
    EXPECT_EQ(options.window.fullscreen, c.fullscreen);
    EXPECT_EQ(options.script.scriptPath, c.script);
    EXPECT_EQ(options.script.outDir, c.outDir);
    EXPECT_EQ(options.script.stats, c.stats);
  }
}

TEST(Options, RecordAndReplayGoToTheWindow) {
  // Window options stand on both sides of --record, which must take just the one argument after it
  // and leave the rest to be parsed as usual.
  const Options record = parseOptions({"--square", "--record", "game.kw58", "--scale=2"});
  EXPECT_EQ(record.mode, Mode::Window);
  EXPECT_TRUE(record.window.square);
  EXPECT_EQ(record.replay.recordPath, "game.kw58");
  EXPECT_EQ(record.replay.replayPath, "");
  // The head is two entries: the program with its version, then the arguments in the order and
  // spelling given. So --scale=2 keeps its equals sign instead of becoming two words.
  EXPECT_EQ(record.replay.header,
            (std::vector<std::string>{"kw58 " + std::string(kVersion) + " recording",
                                      "options: --square --record game.kw58 --scale=2"}));
  const Options replay = parseOptions({"--replay=game.kw58"});
  EXPECT_EQ(replay.mode, Mode::Window);
  EXPECT_EQ(replay.replay.replayPath, "game.kw58");
  EXPECT_EQ(replay.replay.recordPath, "");
  // Watching makes no recording, so there is no head to write.
  EXPECT_TRUE(replay.replay.header.empty());
  EXPECT_FALSE(replay.replay.keep);
}

// Every game the player plays in the window is kept (with its head, which a kept game must
// start with to be continued); watching a replay keeps nothing, nor does a script.
TEST(Options, ThePlayersGameIsKept) {
  struct Case {
    const char* name;
    Args args;
    bool keep;
    bool continueGame;
    // The default lets a row without --new leave the value out; the two rows with --new set it.
    bool newGame = false;
  };
  const std::vector<Case> cases = {
      {"plain window", {}, true, false},
      {"continue", {"--continue", "--square"}, true, true},
      {"new", {"--new", "--square"}, true, false, true},
      {"record", {"--record", "a.kw58"}, true, false},
      {"record a new game", {"--new", "--record", "a.kw58"}, true, false, true},
      {"replay", {"--replay", "a.kw58"}, false, false},
      {"script", {"--script", "a.script"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Options options = parseOptions(c.args);
    EXPECT_EQ(options.replay.keep, c.keep);
    EXPECT_EQ(options.replay.continueGame, c.continueGame);
    EXPECT_EQ(options.replay.newGame, c.newGame);
    // front() on an empty vector is undefined, hence ASSERT before it. ASSERT leaves the whole
    // test, so after such a failure the later rows do not run. Rows that keep nothing leave the
    // head unchecked.
    if (c.keep) {
      ASSERT_FALSE(options.replay.header.empty());
      EXPECT_EQ(options.replay.header.front(), "kw58 " + std::string(kVersion) + " recording");
    }
  }
}

// The recording's head names the options, quoted: a name holding a newline or an escape cannot
// add a line to the recording or a control byte to it.
TEST(Options, TheRecordingsHeadHoldsNoRawControlByte) {
  // Written raw, this name would put "key 2" at the start of a line of its own in the recording.
  const Options options = parseOptions({"--record", "a\nkey 2\x1b.kw58"});
  // The count only guards the index below. The text comparison is what catches a raw byte, since a
  // newline inside an entry would still leave two entries.
  ASSERT_EQ(options.replay.header.size(), 2U);
  EXPECT_EQ(options.replay.header[1], "options: --record a\\x0akey 2\\x1b.kw58");
}

// Messages are compared whole, so a change of wording must be made here too. Conflicts are judged
// on the complete line and not by which option came first: --scale before --script and --square
// after it give the same message. An unknown option is named without its value, so --bogus=1 is
// reported as '--bogus'.
TEST(Options, BadCommandLines) {
  struct Case {
    Args args;
    // A std::string, unlike the pointers in GoodCommandLines, because many rows join a prefix and
    // a tail at run time; a pointer into that temporary would dangle.
    std::string error;
  };
  // The text stops just after an opening quote. A row adds the refused value and the closing
  // quote, so "2.5" ends as not '2.5' and an empty value as not ''.
  const std::string kScaleError = "--scale must be a whole number from 1 to 4, not '";
  const std::string kWindowOnly = "--square, --scale and --fullscreen need a window, not --script";
  const std::string kReplaysWindowOnly =
      "--record, --replay, --continue and --new need a window, not --script";
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-h", "x"}, "unexpected argument 'x'"},
      {{"-"}, "unknown option '-'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--square", "4"}, "unexpected argument '4'"},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "0"}, kScaleError + "0'"},
      {{"--scale", "5"}, kScaleError + "5'"},
      {{"--scale", "-1"}, kScaleError + "-1'"},
      {{"--scale", "2.5"}, kScaleError + "2.5'"},
      {{"--scale", "x"}, kScaleError + "x'"},
      {{"--scale", ""}, kScaleError + "'"},
      {{"--scale="}, kScaleError + "'"},
      {{"--square=yes"}, "--square takes no value"},
      {{"--help=1"}, "--help takes no value"},
      {{"--script"}, "--script needs a value"},
      {{"--script", ""}, "--script needs a file name"},
      {{"--script", "a", "--out"}, "--out needs a value"},
      {{"--script", "a", "--out", ""}, "--out needs a directory name"},
      {{"--out", "d"}, "--out and --stats belong to --script"},
      {{"--stats"}, "--out and --stats belong to --script"},
      {{"--script", "a", "--square"}, kWindowOnly},
      {{"--scale", "2", "--script", "a"}, kWindowOnly},
      {{"--script", "a", "--fullscreen"}, kWindowOnly},
      {{"--record"}, "--record needs a value"},
      {{"--replay="}, "--replay needs a file name"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
      {{"--script", "a", "--record", "b"}, kReplaysWindowOnly},
      {{"--replay", "b", "--script", "a"}, kReplaysWindowOnly},
      {{"--script", "a", "--continue"}, kReplaysWindowOnly},
      {{"--continue=yes"}, "--continue takes no value"},
      {{"--continue", "--record", "a"}, "--continue cannot be used with --record or --replay"},
      {{"--replay", "b", "--continue"}, "--continue cannot be used with --record or --replay"},
      {{"--script", "a", "--new"}, kReplaysWindowOnly},
      {{"--new", "--continue"}, "--continue and --new cannot be used together"},
      {{"--new", "--replay", "b"}, "--new cannot be used with --replay"},
      {{"--new=1"}, "--new takes no value"},
      // Outside text in a message is quoted: no control byte reaches the terminal.
      {{"--\x1b]0;X\x07"}, "unknown option '--\\x1b]0;X\\x07'"},
      {{"--scale", "1\n2"}, kScaleError + "1\\x0a2'"},
      {{"a\x1b[2J"}, "unexpected argument 'a\\x1b[2J'"},
      {{"--record", "a", "--out", "d"}, "--out and --stats belong to --script"},
      {{"--lang"}, "--lang needs a value"},
      {{"--lang", "fr"}, "--lang must be en or ja, not 'fr'"},
      {{"--lang", "EN"}, "--lang must be en or ja, not 'EN'"},
      {{"--lang="}, "--lang must be en or ja, not ''"},
      // A bad option is reported even next to --help.
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += "[" + a + "] ";
    SCOPED_TRACE(joined);
    const Options options = parseOptions(c.args);
    // The mode matters as much as the text: in the last row --help alone would pick Help, yet the
    // bad option beside it must turn the result into Error.
    EXPECT_EQ(options.mode, Mode::Error);
    EXPECT_EQ(options.error, c.error);
  }
}

// --lang reaches the window and the script alike; without it neither has a language, and the
// window takes the one it remembers.
TEST(Options, LangChoosesTheScreensLanguage) {
  struct Case {
    Args args;
    // nullopt means that --lang was not given, which has to stay distinct from asking for
    // Japanese: only then can the window fall back on its remembered language.
    std::optional<console::Language> language;
  };
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{"--lang", "en"}, console::Language::English},
      {{"--lang=ja"}, console::Language::Japanese},
      {{"--lang", "en", "--lang", "ja"}, console::Language::Japanese},
      {{"--continue", "--lang", "en"}, console::Language::English},
      {{"--replay", "r.kw58", "--lang", "en"}, console::Language::English},
      {{"--script", "a.script", "--lang", "en"}, console::Language::English},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const Options options = parseOptions(c.args);
    EXPECT_EQ(options.error, "");
    // Both copies are compared in every row, whichever mode the line picks, so the parser must
    // fill both or neither. With --lang given twice, the later one must reach both.
    EXPECT_EQ(options.window.language, c.language);
    EXPECT_EQ(options.script.language, c.language);
  }
}

// The usage text is searched for fragments, so its layout and the wording around them may change
// freely, while dropping or renaming one of the listed options or keys fails.
TEST(Options, UsageNamesEveryOptionAndTheWindowKeys) {
  const std::string usage = usageText();
  for (const char* text :
       {"--square", "--scale N", "--fullscreen", "--continue", "--record FILE", "--replay FILE",
        "--script FILE", "--out DIR", "--stats", "--lang L", "[--lang en|ja]", "-h, --help",
        "--version", "Alt+Enter", "F11", "F12", "Pause, Alt+P", " 4 a replay's"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(usage.find(text), std::string::npos);
  }
}

// runProgram with a window that records what it was asked for.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
  bool windowOpened = false;
  // Holds the parsed options only when windowOpened is true; otherwise it is a default Options and
  // says nothing about the command line.
  Options windowOptions;
};

// Runs the whole program in this process, with string streams in place of the two outputs. Without
// a window argument, an opened window ends at once with status 0. The callback refers to locals of
// this function, so it must not be called after runWith returns.
ProgramRun runWith(const Args& args, const WindowRunner& window = nullptr) {
  ProgramRun run;
  std::ostringstream out;
  std::ostringstream err;
  // Fills the parameter that runProgram requires; the windows passed in by these tests ignore it.
  const host::GameFunction noGame = [](console::Console&) { return 0; };
  run.status = runProgram(
      args, noGame,
      [&](const Options& options, const host::GameFunction& game) {
        // Noted before the inner window runs, so the record is complete even when that window
        // throws.
        run.windowOpened = true;
        run.windowOptions = options;
        return window ? window(options, game) : 0;
      },
      out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Help that was asked for is a success: status 0 and nothing on standard error. A bad option
// instead leaves standard output empty, as the test of bad options below checks.
TEST(Program, HelpGoesToStandardOutput) {
  const ProgramRun run = runWith({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, usageText());
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(run.windowOpened);
}

// The version comes from project(VERSION) through the generated app/version.h.
TEST(Program, VersionGoesToStandardOutput) {
  const ProgramRun run = runWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "kw58 " + std::string(kVersion) + "\n");
  EXPECT_EQ(run.err, "");
}

// The parser's message carries neither the program's name nor a newline; runProgram adds both,
// then the line pointing to --help. Standard output stays empty, so a caller that reads it never
// takes an error for a result.
TEST(Program, BadOptionGivesOneLineAndWhereHelpIsOnStandardError) {
  struct Case {
    Args args;
    const char* firstLine;
  };
  const std::vector<Case> cases = {
      {{"--bogus"}, "kw58: unknown option '--bogus'\n"},
      {{"--scale", "9"}, "kw58: --scale must be a whole number from 1 to 4, not '9'\n"},
      {{"--stats"}, "kw58: --out and --stats belong to --script\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    const ProgramRun run = runWith(c.args);
    EXPECT_EQ(run.status, host::exitStatus(host::ExitStatus::UsageError));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.firstLine + std::string("Try 'kw58 --help'.\n"));
    EXPECT_FALSE(run.windowOpened);
  }
}

// The window returns 1 because the default one in runWith returns 0: only a status really passed
// through can match.
TEST(Program, WindowModeGetsTheWindowOptionsAndGivesItsStatus) {
  const ProgramRun run = runWith({"--square", "--scale", "2", "--fullscreen"},
                                 [](const Options&, const host::GameFunction&) { return 1; });
  EXPECT_TRUE(run.windowOpened);
  EXPECT_TRUE(run.windowOptions.window.square);
  EXPECT_EQ(run.windowOptions.window.scale, 2);
  EXPECT_TRUE(run.windowOptions.window.fullscreen);
  EXPECT_EQ(run.status, 1);
}

// The two exceptions end differently. ProgramExit is an ordinary end and its own number becomes
// the status, while ConsoleFault becomes the internal error status with its text on standard
// error.
TEST(Program, EndsEscapingTheWindowAreCaught) {
  const ProgramRun closed = runWith(
      {}, [](const Options&, const host::GameFunction&) -> int { throw console::ProgramExit{0}; });
  EXPECT_EQ(closed.status, 0);
  // The return type must be spelled out: a body that only throws would be deduced as void, which
  // does not fit a callback returning int.
  const ProgramRun fault = runWith({}, [](const Options&, const host::GameFunction&) -> int {
    throw console::ConsoleFault("plot: x 640 is outside 0..639");
  });
  EXPECT_EQ(fault.status, host::exitStatus(host::ExitStatus::InternalError));
  EXPECT_EQ(fault.err, "kw58: internal error: plot: x 640 is outside 0..639\n");
}

// The message begins with the script's path and not with "kw58:", unlike the option errors above.
TEST(Program, ScriptModeNeverOpensTheWindow) {
  const ProgramRun run = runWith({"--script", "/nonexistent/a.script"});
  EXPECT_FALSE(run.windowOpened);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "/nonexistent/a.script: cannot open the script (No such file or directory)\n");
}

// The executable itself, for the wiring of main.
int runBinary(const std::string& arguments, std::string& output) {
  // popen reads standard output alone, so 2>&1 joins standard error to it and the error rows have
  // text to compare. The arguments pass through the shell, which splits them at spaces.
  const std::string command = std::string(KW58_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  std::size_t n = 0;
  output.clear();
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // Called only after reading to the end of the output, so the program is not cut off while still
  // writing. pclose also waits for it to finish.
  const int status = pclose(pipe);
#if defined(_WIN32)
  return status;  // the program's exit status itself
#else
  // POSIX systems return a packed wait status, in which an exit with 2 commonly appears as 512, so
  // it must be unpacked. A program ended by a signal has no exit status and gives -1, which no row
  // expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

TEST(Program, TheExecutableGivesTheseStatuses) {
  struct Case {
    const char* arguments;
    int status;
    const char* outputStart;
  };
  const std::vector<Case> cases = {
      {"--version", 0, "kw58 "},
      {"--help", 0, "usage: kw58"},
      {"--scale 7", 2, "kw58: --scale must be"},
      {"--script /nonexistent/a.script", 2, "/nonexistent/a.script: cannot open"},
      // Both before any window is opened, with or without a display.
      {"--record /nonexistent/r.kw58 --square", 2,
       "kw58: cannot create /nonexistent/r.kw58: No such file or directory"},
      {"--replay " KW58_SOURCE_DIR "/tests/scripts/script_syntax_error.script", 2,
       KW58_SOURCE_DIR "/tests/scripts/script_syntax_error.script:5: unknown command \"fly\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::string output;
    EXPECT_EQ(runBinary(c.arguments, output), c.status);
    // rfind with position 0 can match only at the very start, so this is a prefix test: 0 on a
    // match, npos otherwise. What follows the prefix, such as the version number, is left open.
    EXPECT_EQ(output.rfind(c.outputStart, 0), 0u) << output;
  }
}

}  // namespace
}  // namespace kw58::app
