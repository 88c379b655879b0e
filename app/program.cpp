#include "app/program.h"

#include <ostream>

#include "console/console.h"

namespace kw58::app {

int runProgram(const std::vector<std::string>& arguments, const host::GameFunction& game,
               const WindowRunner& runWindow, std::ostream& out, std::ostream& err) {
  const Options options = parseOptions(arguments);
  switch (options.mode) {
    case Mode::Error:
      err << "kw58: " << options.error << '\n' << usageText();
      return kUsageErrorStatus;
    case Mode::Help:
      out << usageText();
      return 0;
    case Mode::Version:
      out << versionText();
      return 0;
    case Mode::Script:
      return host::runScript(options.script, game, err);
    case Mode::Window:
      break;
  }
  // The window host ends the run itself in most cases; these catch what escapes it.
  try {
    return runWindow(options, game);
  } catch (const console::ProgramExit& exit) {
    return exit.status;
  } catch (const console::ConsoleFault& fault) {
    err << "kw58: internal error: " << fault.what() << '\n';
    return console::kConsoleFaultStatus;
  }
}

}  // namespace kw58::app
