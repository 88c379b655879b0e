#include "host/common/exit_status.h"

#include <exception>
#include <ostream>

#include "console/console.h"
#include "console/host.h"

namespace kw58::host {

static_assert(kInternalErrorStatus == console::kConsoleFaultStatus);

int runToExitStatus(const std::function<int()>& body, std::ostream& err) {
  try {
    return body();
  } catch (const console::ProgramExit& exit) {
    return exit.status;
  } catch (const std::exception& error) {
    // ConsoleFault and std::out_of_range are both logic_errors; nothing else reaches this far
    // on purpose either, so every exception is the same internal error.
    err << "kw58: internal error: " << error.what() << '\n';
  } catch (...) {
    err << "kw58: internal error: unknown exception\n";
  }
  return kInternalErrorStatus;
}

}  // namespace kw58::host
