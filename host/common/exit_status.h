// The program's exit statuses, and the one place that turns what ends a run into one, so that
// the command line, the window, the scripted player, the page and the tests' in-process player
// all end alike:
//   ProgramExit                      its own status, nothing written
//   ConsoleFault, any logic_error    InternalError, "kw58: internal error: WHAT"
//   any other exception              InternalError, "kw58: internal error: WHAT" (or "unknown
//                                    exception")
// A logic_error is a fault of the game (a table number out of range, a console call outside its
// limits), never of the player, so it must not end as an abort.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "console/host.h"

namespace kw58::host {

enum class ExitStatus : int {
  // The game ended (by itself, or by a break in line entry), the window was closed (also
  // SIGTERM and SIGHUP), a replay was watched to its end or left with Escape; `--help` and
  // `--version`.
  Ok = 0,
  // No window could be opened, or the display went away under it; the output of `--help` or
  // `--version` could not be written.
  NoWindow = 1,
  OutputFailed = 1,
  // A bad command line, or a script that cannot be played: a file that cannot be read or is no
  // script, a mistake in a line, a line that cannot be carried out, a snapshot that cannot be
  // written, a snapshot directory that cannot be created; a `--record` file that exists or
  // cannot be created.
  UsageError = 2,
  // The script was used up while the game waits for a key.
  EndedWhileWaiting = 3,
  // A script's `check` found another screen than the recorded one.
  CheckFailed = 4,
  // The program failed (runToExitStatus): a ConsoleFault, any other exception.
  InternalError = 70,
};

constexpr int exitStatus(ExitStatus status) noexcept {
  return static_cast<int>(status);
}

// What a host throws to end the run with `status` from anywhere in the game. noexcept: a call
// that may throw while the exception object is being built needs a clean-up path at every
// `throw` of it, which the page's size-optimised build keeps out of line (170 bytes).
constexpr console::ProgramExit programExit(ExitStatus status) noexcept {
  return console::ProgramExit{exitStatus(status)};
}

// Runs `body` and returns its status, or the status of what it threw after handing the message
// (one line, no newline) to `report`.
int runToExitStatus(const std::function<int()>& body,
                    const std::function<void(const std::string&)>& report);

// The same, writing the message and a newline to `err`.
int runToExitStatus(const std::function<int()>& body, std::ostream& err);

}  // namespace kw58::host
