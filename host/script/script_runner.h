// The script runner: feeds a script to the game one key request at a time, headless (see
// headless_feed.h) or in front of another host (the window replaying a file, a kept game
// brought back).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "console/host.h"
#include "host/script/script_command.h"
#include "host/script/script_source.h"

namespace kw58::host {

// Carries out script lines whenever the host it serves is asked for a key and the queue is
// empty (it calls feed). Throws CheckFailed when a `check` finds another screen and ScriptError
// when a line cannot be carried out: faults of the script, which end the run. That the script is
// used up is no fault but where it ends, and feed returns it: the host decides what comes next
// (the headless run ends with ExitStatus::EndedWhileWaiting, a replay holds its last screen, a
// kept game goes on in the live host).
class ScriptRunner {
 public:
  // What the game gets at a request: the script's next keys or hold (Going), or nothing more,
  // since the script is used up (UsedUp, and so at every request after).
  enum class Fed { Going, UsedUp };

  // Writes the snapshot NAME of the screen; throws std::runtime_error on failure (the runner
  // turns it into a ScriptError naming the line).
  using SnapFunction = std::function<void(const std::string& name, const console::ScreenModel&)>;
  // Sets the time of day the game reads from now on.
  using ClockFunction = std::function<void(console::TimeOfDay)>;

  ScriptRunner(ScriptSource script, ClockFunction clock, SnapFunction snap);

  [[nodiscard]] Fed feed(const console::KeyRequest& request, const console::ScreenModel& screen,
                         console::KeyQueue& keys);

  // After the game has ended by itself: every `check` line after the last line carried out is
  // verified on the final screen (the recorder ends a finished game with one); any other line
  // there was never used, which is a ScriptError naming it.
  void finish(const console::ScreenModel& screen);

  // Ends the run with a ScriptError naming the line being carried out (or the script's end):
  // for a caller that finds the script cannot be what it claims, as a line's own fault would.
  [[noreturn]] void failHere(const std::string& message);

  const std::string& fileName() const { return script_.fileName(); }
  // How far the script has been read, 0 to 1 (ScriptSource::progress).
  double progress() const { return script_.progress(); }

 private:
  enum class Hold { None, Wait, Polls };

  [[noreturn]] void fail(const ScriptCommand& command, const std::string& message) const;
  void check(const ScriptCommand& command, const console::ScreenModel& screen) const;
  // The line to carry out next, read when first needed; null at the end of the script.
  const ScriptCommand* current();
  void advance() { current_.reset(); }
  void fillQueue(console::KeyQueue& keys);
  // Runs lines until one queues keys or holds; false when the script is used up.
  bool runLines(const console::KeyRequest& request, const console::ScreenModel& screen);

  ScriptSource script_;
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

}  // namespace kw58::host
