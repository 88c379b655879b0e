#include "app/program.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "host/common/exit_status.h"
#include "host/script/run_script.h"

namespace kw58::app {
namespace {

// What was asked for on standard output; a write that fails (a full disk, a closed pipe) is
// said on standard error and ends with ExitStatus::OutputFailed, never as a success.
int writeOut(const std::string& text, std::string_view what, std::ostream& out, std::ostream& err) {
  errno = 0;
  out << text << std::flush;
  if (out) return host::exitStatus(host::ExitStatus::Ok);
  const int error = errno;
  err << "kw58: cannot write " << what << " to standard output"
      << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  return host::exitStatus(host::ExitStatus::OutputFailed);
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, const host::GameFunction& game,
               const WindowRunner& runWindow, std::ostream& out, std::ostream& err) {
  const Options options = parseOptions(arguments);
  switch (options.mode) {
    case Mode::Error:
      err << "kw58: " << options.error << '\n' << kTryHelp << '\n';
      return host::exitStatus(host::ExitStatus::UsageError);
    case Mode::Help:
      return writeOut(usageText(), "the help", out, err);
    case Mode::Version:
      return writeOut(versionText(), "the version", out, err);
    case Mode::Script:
      return host::runScript(options.script, game, err);
    case Mode::Window:
      break;
  }
  // The window host ends the run itself in most cases; this catches what escapes it.
  return host::runToExitStatus([&] { return runWindow(options, game); }, err);
}

}  // namespace kw58::app
