// What ends a run, turned into the exit status and message every host ends with.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/host.h"
#include "host/common/exit_status.h"
#include "record/one_based.h"

namespace kw58::host {
namespace {

// Returning and ProgramExit pass their own number through and print nothing, even for status 0.
// Whatever else is thrown ends with 70 and one line on the error stream, including a thrown int,
// which has no text to show.
TEST(ExitStatus, EveryEndOfARunHasItsStatusAndMessage) {
  struct Case {
    const char* what;
    // A lambda that only throws would be deduced to return void, which std::function<int()> does
    // not accept; hence the written -> int in those rows.
    std::function<int()> body;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"a game that returns", [] { return 5; }, 5, ""},
      {"ProgramExit", []() -> int { throw console::ProgramExit{3}; }, 3, ""},
      {"ProgramExit with status 0", []() -> int { throw console::ProgramExit{0}; }, 0, ""},
      {"console fault",
       []() -> int { throw console::ConsoleFault("plot: x 640 is outside 0..639"); }, 70,
       "kw58: internal error: plot: x 640 is outside 0..639\n"},
      {"table number out of range",
       [] {
         const game::OneBased<int, 6> slimes;
         return slimes[0];
       },
       70, "kw58: internal error: table number 0 outside 1..6\n"},
      {"other logic_error", []() -> int { throw std::invalid_argument("bad pair"); }, 70,
       "kw58: internal error: bad pair\n"},
      {"runtime_error", []() -> int { throw std::runtime_error("disk full"); }, 70,
       "kw58: internal error: disk full\n"},
      {"not an exception", []() -> int { throw 42; }, 70,
       "kw58: internal error: unknown exception\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new stream for each row keeps an earlier message out of the comparison, so a silent ending
    // really has to leave it empty.
    std::ostringstream err;
    EXPECT_EQ(runToExitStatus(c.body, err), c.status);
    EXPECT_EQ(err.str(), c.message);
  }
}

}  // namespace
}  // namespace kw58::host
