// The pieces of a replay file: the line written for each key, the `check` line, and the file
// writer's behaviour when the disk fills.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/picture_hash.h"
#include "host/script/replay_host.h"
#include "host/script/script.h"
#include "host/script/script_writer.h"
#include "script_helpers.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;
using console::KeyText;
namespace keys = console::keys;

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened comes back as an empty string, not as an error, so callers notice
  // it through their checks on the text.
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The test goes both ways: a key is turned into its script line, and parsing that line must queue
// exactly the same bytes. Two-byte Shift-JIS characters and half-width katakana go out as UTF-8
// after "type", while named keys and plain characters use "key".
TEST(ReplayFiles, EveryKeyTheWindowGivesHasALineThatQueuesItBack) {
  struct Case {
    KeyText key;
    const char* line;  // nullptr: no line can queue it
  };
  const std::vector<Case> cases = {
      {"g", "key g"},
      {"#", "key #"},
      {"~", "key ~"},
      {" ", "key space"},
      {keys::kEnter, "key enter"},
      {keys::kEscape, "key esc"},
      {keys::kBackspace, "key bs"},
      {keys::kTab, "key tab"},
      {keys::kCtrlC, "key ctrl-c"},
      {"\x1a", "key ctrl-z"},
      {keys::kUp, "key up"},
      {keys::kPageDown, "key pgdn"},
      {keys::function(1), "key f1"},
      {keys::function(10), "key f10"},
      {keys::shiftedFunction(10), "key shift-f10"},
      {"\xB1", "type \xEF\xBD\xB1"},      // half-width katakana A
      {"\x82\x4F", "type \xEF\xBC\x90"},  // full-width 0
      {"\x88\x9F", "type \xE4\xBA\x9C"},  // a kanji
      {"", nullptr},
      {"\x7F", nullptr},
      {"\x1C", nullptr},
      {std::string("\0\x01", 2), nullptr},
      {"\x80", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line != nullptr ? c.line : "(none)");
    const std::optional<std::string> line = scriptLineForKey(c.key);
    if (c.line == nullptr) {
      // The message is built only when the check fails, which is when there is a line to
      // dereference.
      EXPECT_FALSE(line.has_value()) << *line;
      continue;
    }
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.line);
    const Script script = parseScript(*line + "\n", "keys.kw58");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].keys, std::vector<KeyText>{c.key});
  }
}

TEST(ReplayFiles, CheckLinesTakeOneHashAsTheRecorderWritesIt) {
  struct Case {
    const char* line;
    const char* error;  // nullptr: the line is good
  };
  const char* kNeedsHash = "check needs one hash of 16 lowercase hexadecimal digits";
  const std::vector<Case> cases = {
      {"check 0123456789abcdef", nullptr},      {"  check\tffffffffffffffff  ", nullptr},
      {"check 0000000000000000", nullptr},      {"check", kNeedsHash},
      {"check 0123456789ABCDEF", kNeedsHash},   {"check 0123456789abcde", kNeedsHash},
      {"check 0123456789abcdef0", kNeedsHash},  {"check 0x23456789abcdef", kNeedsHash},
      {"check 0123456789abcdef 1", kNeedsHash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      // The comment line in front puts the tested line second, so the expected position in the
      // error text is 2.
      const Script script = parseScript(std::string("# head\n") + c.line + "\n", "c.kw58");
      // Parsing went through, so the case must be one without an expected error; otherwise a bad
      // line was accepted.
      EXPECT_EQ(c.error, nullptr);
      ASSERT_EQ(script.commands.size(), 1u);
      EXPECT_EQ(script.commands[0].kind, CommandKind::Check);
      // The parsed number is turned back into text and must equal the digits in the line, leading
      // zeros included. The search finds the start of the hash because the good ones begin with 0
      // or f and the word "check" contains neither.
      EXPECT_EQ(pictureHashText(script.commands[0].hash),
                std::string(c.line).substr(std::string(c.line).find_first_of("0f"), 16));
    } catch (const ScriptError& error) {
      // This has to stop the test, since the next line would build a string from a null pointer.
      ASSERT_NE(c.error, nullptr) << error.what();
      EXPECT_EQ(error.what(), "c.kw58:2: " + std::string(c.error));
    }
  }
}

TEST(ReplayFiles, ACheckComparesThePictureNotTheTextLayerBeneathIt) {
  console::ScreenModel screen;
  const std::uint64_t blank = pictureHash(screen);
  console::ScreenModel same = screen;
  same.cursorRow = 9;  // not part of the picture
  same.textCursorVisible = true;
  EXPECT_EQ(pictureHash(same), blank);
  console::ScreenModel onePixel = screen;
  // The index is that of the last pixel of the 640 by 400 screen, so a hash that stopped short of
  // the end would be caught.
  onePixel.pixels[639 + 399 * 640] = 1;
  EXPECT_NE(pictureHash(onePixel), blank);
  console::ScreenModel palette = screen;
  // No pixel value changes here, only the colour it stands for, and the player would still see a
  // different picture.
  palette.palette[0] = 0x001;
  EXPECT_NE(pictureHash(palette), blank);
}

TEST(ReplayFiles, AFileThatCannotBeCreatedIsReportedAtOnce) {
  std::ostringstream warnings;
  try {
    // The constructor itself must throw, so the player learns of the mistake before the game
    // starts and not when the first line is written.
    ScriptWriter writer("/nonexistent/dir/r.kw58", warnings);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot create /nonexistent/dir/r.kw58: No such file or directory");
  }
}

TEST(ReplayFiles, AFullDiskGivesOneWarningAndTheGameGoesOn) {
  std::ostringstream warnings;
  // On Linux this device opens normally and fails each write for lack of space. The second line
  // goes to a writer that has already failed, and it must not add a second warning.
  ScriptWriter writer("/dev/full", warnings);
  writer.writeLine("key g");
  writer.writeLine("key h");
  EXPECT_TRUE(writer.failed());
  EXPECT_EQ(warnings.str(),
            "kw58: cannot write the recording /dev/full: No space left on device; the game goes "
            "on, the recording stops here\n");
}

// A write that runs out of room halfway through a line (here a file-size limit in a child
// process) leaves the file ending on its last whole line.
TEST(ReplayFiles, ALineCutShortByAFullDiskIsTakenBack) {
  const fs::path path = fs::temp_directory_path() / ("kw58_full_" + std::to_string(::getpid()));
  constexpr rlim_t kLimit = 100;
  // The size limit applies to a whole process, so it is set in a child and leaves the test program
  // itself alone. The child leaves through _exit, which keeps it from running the remaining tests
  // or flushing output buffers copied from the parent.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which by default kills the process. With the signal
    // ignored the write fails with an error instead, and the writer gets to handle it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
    std::ostringstream warnings;
    ScriptWriter writer(path.string(), warnings);
    for (int i = 0; i < 40; ++i) writer.writeLine("polls " + std::to_string(1000 + i));
    // The first place where the sentence is found must also be the very end of the text, which
    // proves that it was written exactly once. With no warning at all the two values differ as
    // well.
    const bool oneWarning =
        warnings.str().find("the recording stops here\n") ==
        warnings.str().size() - std::string("the recording stops here\n").size();
    ::_exit(writer.failed() && oneWarning ? 0 : 11);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code. Otherwise 0 is success, 10 means the limit could
  // not be set, and 11 means the writer did not fail or did not warn exactly once.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = readFile(path);
  fs::remove(path);
  // Nine lines of eleven bytes fit; the tenth got one byte in before the limit, and it is gone.
  constexpr std::size_t kLine = std::string_view("polls 1000\n").size();
  EXPECT_EQ(text.size(), kLimit / kLine * kLine);
  EXPECT_TRUE(text.ends_with("polls 1008\n")) << text;
}

// A small game for watching replays: echoes every key on row 1, "q" ends it.
int echoGame(console::Console& console) {
  console.initScreen();
  std::string echoed;
  for (;;) {
    const KeyText key = console.pollKey();
    if (key == "q") break;
    if (key.empty()) continue;
    echoed += key;
    // The whole text is printed again from the first column each time, so row 1 always holds all
    // the keys the game has received.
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
  // These keys go to the host underneath, not to the game: the game's console polls the
  // ReplayHost, which takes its keys from the script.
  shown.typeKeys(playerKeys);
  // Where a window would wait for the player's key for ever, this one gives up.
  shown.setEndWhenIdle(true);
  std::ostringstream err;
  ReplayHost replay(shown, parseScript(script, "w.kw58"), pictureDir, err);
  console::Console console(replay);
  Watched result;
  try {
    const int status = echoGame(console);
    // The game may end with a check still to be made, so the final screen is handed over here. A
    // failed check takes precedence over the game's own status.
    const int checked = replay.finish(console.screen());
    result.status = checked != 0 ? checked : status;
  } catch (const console::ProgramExit& exit) {
    // The replay can end the game from inside a poll. The console is declared outside the try
    // block, so its screen can still be read afterwards.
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
  // The expected hash comes from playing the same keys through the script player, so no fixed
  // number has to be updated when the drawing changes.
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
       {"x", keys::kEscape},
       0,
       "        ",
       ""},
      {"a check that fails",
       "key a\nkey c\ncheck " + hash + "\nkey d\n",
       {},
       kCheckFailedStatus,
       "ac      ",
       "w.kw58:3: the screen differs from the recorded one\n"},
      {"the game's own end", "key a\nkey b\nkey q\n", {"z"}, 0, "ab      ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the directory, so a picture left by an earlier case would be taken for this
    // one's.
    fs::remove(dir / "3.png");
    const Watched watched = watch(c.script, c.playerKeys, dir);
    EXPECT_EQ(watched.status, c.status);
    EXPECT_EQ(watched.row1, c.row1);
    EXPECT_EQ(watched.err, c.err);
    // The picture must be there exactly when the check failed.
    EXPECT_EQ(fs::exists(dir / "3.png"), c.status == kCheckFailedStatus);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kw58::host
