// Scripted play: the `--script` file, read whole before anything runs, and the runner that feeds
// it to the game one key request at a time (headless, or in the window for a replay).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "host/common/game_function.h"
#include "host/script/headless_host.h"

namespace kw58::host {

// A mistake in the script, found while reading it or while it runs. what() is the whole
// message, "FILE:LINE: message".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A `check` line found a screen other than the recorded one: "FILE:LINE: the screen differs
// from the recorded one".
class CheckFailed : public ScriptError {
 public:
  CheckFailed(const std::string& message, int line) : ScriptError(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

inline constexpr int kScriptErrorStatus = 2;
inline constexpr int kCheckFailedStatus = 4;
// A wait that has not settled after this many key requests never will.
inline constexpr std::uint64_t kWaitRequestLimit = 1'000'000;
inline constexpr std::uint64_t kPollsLimit = 1'000'000'000;

enum class CommandKind { Keys, Clock, Wait, Polls, Snap, Check };

struct ScriptCommand {
  CommandKind kind = CommandKind::Keys;
  int line = 0;
  std::vector<console::KeyText> keys;  // Keys: from `key` and `type`
  console::TimeOfDay time{};           // Clock
  std::uint64_t count = 0;             // Polls
  std::string name;                    // Snap
  std::uint64_t hash = 0;              // Check
};

struct Script {
  std::string fileName;
  std::vector<ScriptCommand> commands;
};

// The script line that queues exactly `key` ("key g", "key enter", "type ｱ"), or nothing when
// no line can.
std::optional<std::string> scriptLineForKey(const console::KeyText& key);

// Reads the whole script; the first mistake throws ScriptError naming its line.
Script parseScript(std::string_view text, const std::string& fileName);
Script readScriptFile(const std::string& path);

// Carries out script lines whenever the game asks for a key and the queue is empty (install
// with attach). Throws ProgramExit{kEndedWhileWaiting} when the script is used up, CheckFailed
// when a `check` finds another screen and ScriptError when a line cannot be carried out.
class ScriptRunner {
 public:
  // Writes the snapshot NAME of the screen; throws std::runtime_error on failure (the runner
  // turns it into a ScriptError naming the line).
  using SnapFunction = std::function<void(const std::string& name, const console::ScreenModel&)>;
  // Sets the time of day the game reads from now on.
  using ClockFunction = std::function<void(console::TimeOfDay)>;

  ScriptRunner(Script script, HeadlessHost& host, SnapFunction snap);
  // For a host other than HeadlessHost (the window replaying a file): attach is not used.
  ScriptRunner(Script script, ClockFunction clock, SnapFunction snap);

  // Makes this runner the host's feed; the runner must outlive the run.
  void attach();

  void feed(const console::KeyRequest& request, const console::ScreenModel& screen,
            console::KeyQueue& keys);

  // After the game has ended by itself: the `check` lines that directly follow the last line
  // carried out are verified on the final screen (the recorder ends a finished game with one).
  void finish(const console::ScreenModel& screen);

  // True once every line has been carried out.
  bool usedUp() const { return next_ >= script_.commands.size() && pending_.empty(); }
  const std::string& fileName() const { return script_.fileName; }

 private:
  enum class Hold { None, Wait, Polls };

  [[noreturn]] void fail(const ScriptCommand& command, const std::string& message) const;
  void check(const ScriptCommand& command, const console::ScreenModel& screen) const;
  void fillQueue(console::KeyQueue& keys);
  // Runs lines from next_ until one queues keys or holds; false when the script is used up.
  bool runLines(const console::KeyRequest& request, const console::ScreenModel& screen);

  Script script_;
  HeadlessHost* host_ = nullptr;
  ClockFunction clock_;
  SnapFunction snap_;
  std::size_t next_ = 0;
  std::deque<console::KeyText> pending_;
  Hold hold_ = Hold::None;
  console::IdleTracker idle_;
  std::uint64_t waitRequests_ = 0;
  std::uint64_t pollsLeft_ = 0;
};

// Writes the `--stats` counters, one "name value" a line.
void printStats(const console::ConsoleStats& stats, std::ostream& out);

// Plays `game` on `console`, whose headless `host` the `runner` feeds, to its exit status: a
// failed check ends with kCheckFailedStatus, its message and its picture in `pictureDir` (none
// when it is empty), any other ScriptError with kScriptErrorStatus and its message, anything
// else as every host ends a run (host/common/exit_status.h). Once the game has closed its
// console, the checks recorded after its end are verified. Messages go to `err`.
int playScripted(const GameFunction& game, console::Console& console, ScriptRunner& runner,
                 const HeadlessHost& host, std::ostream& err,
                 const std::filesystem::path& pictureDir);

struct ScriptOptions {
  std::string scriptPath;
  std::string outDir = ".";
  bool stats = false;
};

// Writes the snapshots of `snap` lines into `directory` as NAME.png and NAME.txt.
ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory);

// The screen a failed check found, as DIRECTORY/LINE.png; a failure to write it is reported on
// `err` and does not hide the check's own message.
void writeCheckPicture(const std::filesystem::path& directory, int line,
                       const console::ScreenModel& screen, std::ostream& err);

// The whole of `kw58 --script`: reads the script, runs `game` on a headless console fed by it
// and returns the exit status. Errors go to `err`; a failed check also writes DIR/LINE.png.
int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err);

}  // namespace kw58::host
