/*
 * Carries one command line through to an exit status. Errors, help and version are answered here
 * with text on the given streams; the script and window modes are handed to their runners together
 * with the game, and the status comes from there.
 */
#include "app/program.h"

#include <ostream>

#include "host/common/exit_status.h"
#include "host/script/run_script.h"

namespace kw58::app {

int runProgram(const std::vector<std::string>& arguments, const host::GameFunction& game,
               const WindowRunner& runWindow, std::ostream& out, std::ostream& err) {
  const Options options = parseOptions(arguments);
  switch (options.mode) {
    case Mode::Error:
      err << "kw58: " << options.error << '\n' << kTryHelp << '\n';
      return host::exitStatus(host::ExitStatus::UsageError);
    case Mode::Help:
      out << usageText();
      return host::exitStatus(host::ExitStatus::Ok);
    case Mode::Version:
      out << versionText();
      return host::exitStatus(host::ExitStatus::Ok);
    case Mode::Script:
      return host::runScript(options.script, game, err);
    case Mode::Window:
      // Only the window mode leaves the switch; the others have returned.
      break;
  }
  // The window host ends the run itself in most cases; this catches what escapes it.
  return host::runToExitStatus([&] { return runWindow(options, game); }, err);
}

}  // namespace kw58::app
