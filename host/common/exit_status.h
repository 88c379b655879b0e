// The one place that turns what ends a run into the program's exit status, so that the command
// line, the window, the scripted player and the tests' in-process player all end alike:
//   ProgramExit                      its own status, nothing written
//   ConsoleFault, any logic_error    70, "kw58: internal error: WHAT"
//   any other exception              70, "kw58: internal error: WHAT" (or "unknown exception")
// A logic_error is a fault of the game (a table number out of range, a console call outside its
// limits), never of the player, so it must not end as an abort.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace kw58::host {

inline constexpr int kInternalErrorStatus = 70;

// Runs `body` and returns its status, or the status of what it threw after handing the message
// (one line, no newline) to `report`.
int runToExitStatus(const std::function<int()>& body,
                    const std::function<void(const std::string&)>& report);

// The same, writing the message and a newline to `err`.
int runToExitStatus(const std::function<int()>& body, std::ostream& err);

}  // namespace kw58::host
