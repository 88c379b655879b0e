#include "host/common/exit_status.h"

#include <exception>
#include <ostream>

#include "console/host.h"

namespace kw58::host {

int runToExitStatus(const std::function<int()>& body,
                    const std::function<void(const std::string&)>& report) {
  try {
    return body();
  } catch (const console::ProgramExit& exit) {
    return exit.status;
  } catch (const std::exception& error) {
    // A ConsoleFault is a call outside the console's limits, a fault of the game like a
    // std::out_of_range; nothing else reaches this far on purpose either, so every exception is
    // the same internal error.
    report(std::string("kw58: internal error: ") + error.what());
  } catch (...) {
    report("kw58: internal error: unknown exception");
  }
  return exitStatus(ExitStatus::InternalError);
}

int runToExitStatus(const std::function<int()>& body, std::ostream& err) {
  return runToExitStatus(body, [&err](const std::string& line) { err << line << '\n'; });
}

}  // namespace kw58::host
