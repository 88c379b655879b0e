// Scripted play: the runner that feeds a script to the game one key request at a time (headless,
// or in the window for a replay), and the whole of `kw58 --script`.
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
#include "host/script/script_command.h"
#include "host/script/script_source.h"

namespace kw58::host {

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

  ScriptRunner(ScriptSource script, HeadlessHost& host, SnapFunction snap);
  // For a host other than HeadlessHost (the window replaying a file): attach is not used.
  ScriptRunner(ScriptSource script, ClockFunction clock, SnapFunction snap);

  // Makes this runner the host's feed; the runner must outlive the run.
  void attach();

  void feed(const console::KeyRequest& request, const console::ScreenModel& screen,
            console::KeyQueue& keys);

  // After the game has ended by itself: every `check` line after the last line carried out is
  // verified on the final screen (the recorder ends a finished game with one); any other line
  // there was never used, which is a ScriptError naming it.
  void finish(const console::ScreenModel& screen);

  const std::string& fileName() const { return script_.fileName(); }

 private:
  enum class Hold { None, Wait, Polls };

  [[noreturn]] void fail(const ScriptCommand& command, const std::string& message) const;
  void check(const ScriptCommand& command, const console::ScreenModel& screen) const;
  // The line to carry out next, read when first needed; null at the end of the script.
  const ScriptCommand* current();
  void advance() { current_.reset(); }
  void fillQueue(console::KeyQueue& keys);
  // Runs lines from next_ until one queues keys or holds; false when the script is used up.
  bool runLines(const console::KeyRequest& request, const console::ScreenModel& screen);

  ScriptSource script_;
  HeadlessHost* host_ = nullptr;
  ClockFunction clock_;
  SnapFunction snap_;
  std::optional<ScriptCommand> current_;
  bool atEnd_ = false;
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

// How snapshot files meet the files already in their directory: `--script` writes DIR/NAME.png
// as its script names it; a replay, a file someone may have sent the player, never replaces a
// file there (NAME-2.png, ... as F12's pictures) and names every file it wrote.
enum class ExistingFiles { Replace, Keep };

// Writes the snapshots of `snap` lines into `directory` as NAME.png and NAME.txt; with
// ExistingFiles::Keep the names written go to `report` ("kw58: snap NAME: NAME-2.png
// NAME-2.txt").
ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory,
                                          ExistingFiles existing = ExistingFiles::Replace,
                                          std::ostream* report = nullptr);

// The screen a failed check found, as DIRECTORY/LINE.png (with ExistingFiles::Keep under a free
// name, which `err` is told); a failure to write it is reported on `err` and does not hide the
// check's own message.
void writeCheckPicture(const std::filesystem::path& directory, int line,
                       const console::ScreenModel& screen, std::ostream& err,
                       ExistingFiles existing = ExistingFiles::Replace);

// The whole of `kw58 --script`: reads the script, runs `game` on a headless console fed by it
// and returns the exit status. Errors go to `err`; a failed check also writes DIR/LINE.png.
int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err);

}  // namespace kw58::host
