// The executable against the files a careful tester tries on it: names that exist for
// --record, files that are not files, input without end under a memory limit, escape bytes in a
// bad line, lines after the game's end. Each case runs the real program in a fresh folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace kw58 {
namespace {

namespace fs = std::filesystem;

// The program's address space under the limit that "any input costs at most 50 MB" means. A
// sanitizer build reserves terabytes of shadow memory and cannot start under any such limit:
// there the cases run without it (the bound is the release build's figure).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr int kMemoryLimitKiB = 50 * 1024;
// How long a case may run before it counts as a hang. An unoptimised sanitizer build reads the
// million-line script about 35 times slower than the release build (25 s against 0.7 s on an idle
// machine), so there the bound is wide; it only tells a hang from a slow run.
constexpr int kHangSeconds = kSanitized ? 300 : 20;
constexpr int kBigWinLines = 238;  // docs/replays/big-win.kw58

struct Outcome {
  int status = -1;
  std::string err;
  std::string after;  // what the case's check printed
};

// In `dir`: `setup`, then kw58 `arguments` with no display, under the memory limit and a
// timeout that turns a hang into status 124; then `check`.
Outcome run(const fs::path& dir, const std::string& setup, const std::string& arguments,
            const std::string& check) {
  const std::string limit =
      kSanitized ? std::string("true") : "ulimit -v " + std::to_string(kMemoryLimitKiB);
  const std::string command = "cd '" + dir.string() + "' && { " + setup + "; } && (" + limit +
                              " && DISPLAY= exec timeout -k 1 " + std::to_string(kHangSeconds) +
                              " " + KW58_BINARY + " " + arguments +
                              " >out.txt 2>err.txt); echo $? >status.txt; " + "{ " + check +
                              "; } >after.txt 2>&1; true";
  Outcome outcome;
  if (std::system(command.c_str()) != 0) return outcome;
  outcome.status = std::stoi(testing::readFile(dir / "status.txt"));
  outcome.err = testing::readFile(dir / "err.txt");
  outcome.after = testing::readFile(dir / "after.txt");
  return outcome;
}

// The folder where the window keeps its game holds only the program's own files: a recording
// there would be taken for one of them, or set aside with them. Refused before anything opens,
// by any path to it (a symlink to the folder too), and nothing is created.
TEST(Program, RefusesToRecordIntoTheKeptGamesFolder) {
  for (const std::string name : {"state/kw58/mine.kw58", "link/mine.kw58"}) {
    SCOPED_TRACE(name);
    char pattern[] = "/tmp/kw58-program-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const Outcome outcome =
        run(dir, "mkdir -p state/kw58 && ln -s state/kw58 link && export XDG_STATE_HOME=$PWD/state",
            "--record " + name, "ls state/kw58");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "kw58: " + name + " is in the folder where the window keeps its game (" +
                               (dir / "state" / "kw58").string() + "); give a name elsewhere\n");
    EXPECT_EQ(outcome.after, "");
    fs::remove_all(dir);
  }
}

TEST(Program, RefusesWhatItMustNotReadOrReplaceWithAMessage) {
  const std::string bigWin = std::string(KW58_SOURCE_DIR) + "/docs/replays/big-win.kw58";
  const std::string afterEnd = std::to_string(kBigWinLines + 1);
  struct Case {
    const char* name;
    std::string setup;
    std::string arguments;
    int status;
    std::string err;
    std::string check;  // prints what must be left as it was
    std::string after;
  };
  const std::vector<Case> kCases = {
      {"--record over a file", "echo keep >old.kw58", "--record old.kw58", 2,
       "kw58: old.kw58 exists; give another name\n", "cat old.kw58", "keep\n"},
      {"--record through a symlink", "echo notes >notes.txt && ln -s notes.txt g.kw58",
       "--record g.kw58", 2, "kw58: g.kw58 exists; give another name\n", "cat notes.txt",
       "notes\n"},
      {"--record into a FIFO nobody reads", "mkfifo f.kw58", "--record f.kw58", 2,
       "kw58: f.kw58 exists; give another name\n", "test -p f.kw58 && echo fifo", "fifo\n"},
      {"--record onto a device", "true", "--record /dev/null", 2,
       "kw58: /dev/null exists; give another name\n", "true", ""},
      {"--script of a directory", "mkdir d", "--script d", 2, "d: is a directory\n", "true", ""},
      {"--replay of a directory", "mkdir d", "--replay d", 2, "d: is a directory\n", "true", ""},
      {"--script of /dev/zero", "true", "--script /dev/zero", 2,
       "/dev/zero: is a device, not a file\n", "true", ""},
      {"/dev/zero through a FIFO",
       "mkfifo z && (timeout 30 sh -c 'cat /dev/zero >z' </dev/null >/dev/null 2>&1 &)",
       "--script z", 2, "z:1: the line is longer than 65536 bytes\n", "true", ""},
      {"a 200 MB line", "truncate -s 200M big.script", "--script big.script", 2,
       "big.script:1: the line is longer than 65536 bytes\n", "true", ""},
      // Read whole, these would take far more than the limit.
      {"a million short lines", "yes 'clock 12:00:00.00' | head -n 1000000 >many.script",
       "--script many.script", 3, "", "true", ""},
      {"escape bytes in a bad line", "printf 'key \\033]0;X\\007\\033[2J\\n' >esc.script",
       "--script esc.script", 2, "esc.script:1: unknown key \"\\x1b]0;X\\x07\\x1b[2J\"\n", "true",
       ""},
      {"a NUL in a bad line", "printf 'fly\\000away\\n' >nul.script", "--script nul.script", 2,
       "nul.script:1: unknown command \"fly\\x00away\"\n", "true", ""},
      {"a long bad line", "printf 'key %01000d\\n' 7 >long.script", "--script long.script", 2,
       "long.script:1: unknown key \"" + std::string(80, '0') + "\xE2\x80\xA6\"\n", "true", ""},
      {"a line after the end",
       "cp '" + bigWin + "' b.kw58 && printf 'snap x\\ncheck 0000000000000000\\n' >>b.kw58",
       "--script b.kw58", 2, "b.kw58:" + afterEnd + ": the game has ended; this line is not used\n",
       "test -e x.png || test -e x.txt || echo none", "none\n"},
      {"a check after the end",
       "cp '" + bigWin + "' b.kw58 && echo 'check 0000000000000000' >>b.kw58", "--script b.kw58", 4,
       "kw58: the screen found at line " + afterEnd + " is in " + afterEnd +
           ".png\nb.kw58:" + afterEnd + ": the screen differs from the recorded one\n",
       "ls " + afterEnd + ".png", afterEnd + ".png\n"},
      // Without --out the pictures go beside the player's files, and replace none of them: a
      // taken name gets -2, and a pair is taken whole (notes.txt a symlink: no notes.png).
      {"--script without --out beside the player's files",
       "echo mine >README.txt && echo pic >5.png && echo notes >target.txt && "
       "ln -s target.txt notes.txt && "
       "printf 'clock 12:00:00.00\\nwait\\nsnap README\\nsnap notes\\ncheck 0000000000000000\\n' "
       ">t.script",
       "--script t.script", 4,
       "kw58: snap README: README-2.png README-2.txt\n"
       "kw58: snap notes: notes-2.png notes-2.txt\n"
       "kw58: the screen found at line 5 is in 5-2.png\n"
       "t.script:5: the screen differs from the recorded one\n",
       "cat README.txt 5.png notes.txt; test -e notes.png || echo no-notes.png; "
       "ls README-2.png README-2.txt notes-2.png notes-2.txt 5-2.png",
       "mine\npic\nnotes\nno-notes.png\n5-2.png\nREADME-2.png\nREADME-2.txt\nnotes-2.png\nnotes-2."
       "txt\n"},
      // A file's name is outside text too: quoted in every message.
      {"a script named with escape bytes", "mkdir \"$(printf 'e\\033]0;X\\007')\"",
       "--script \"$(printf 'e\\033]0;X\\007')\"", 2, "e\\x1b]0;X\\x07: is a directory\n", "true",
       ""},
      {"a --record name with a newline", "true", "--record \"$(printf 'a\\nb')\" --replay x", 2,
       "kw58: --record and --replay cannot be used together\nTry 'kw58 --help'.\n", "true", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    char pattern[] = "/tmp/kw58-program-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const Outcome outcome = run(dir, c.setup, c.arguments, c.check);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.after, c.after);
    fs::remove_all(dir);
  }
}

// A message written to a pipe whose reader has gone (standard error piped into a pager that was
// quit) must not kill the program: SIGPIPE is ignored and the failed write is let go, so the run
// ends with its own status. The pipe's read end is closed before the program is even forked, so its
// one message meets no reader whatever the timing.
// kw58 --help >/dev/full: the program, with its standard output on a full disk.
TEST(Program, HelpOrVersionThatCannotBeWrittenEndsWithStatusOne) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const std::string full = "/dev/full";
    const std::string command = std::string(KW58_BINARY) + " " + option + " >" + full +
                                " 2>/tmp/kw58-full-" + std::to_string(::getpid());
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 1);
    const std::string err = testing::readFile("/tmp/kw58-full-" + std::to_string(::getpid()));
    std::remove(("/tmp/kw58-full-" + std::to_string(::getpid())).c_str());
    EXPECT_EQ(err, "kw58: cannot write the " +
                       std::string(option == std::string("--help") ? "help" : "version") +
                       " to standard output: No space left on device\n");
  }
}

TEST(Program, AMessageIntoAClosedPipeDoesNotKillIt) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(ends[1], STDERR_FILENO);
    ::execl(KW58_BINARY, KW58_BINARY, "--script", "/nonexistent/a.script",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace kw58
