// The one place that joins the game to its hosts.
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "game/flow.h"
#include "host/platform/process_start.h"
#include "host/window/window_host.h"

namespace {

// runProgram hands this to whichever host the options choose.
int playGame(kw58::console::Console& console) {
  return kw58::game::runFlow(console);
}

// Fits the window host to runProgram's WindowRunner: it needs just the window and replay parts of
// the options.
int runWindow(const kw58::app::Options& options, const kw58::host::GameFunction& game) {
  return kw58::host::runInWindow(options.window, options.replay, game);
}

}  // namespace

int main(int argc, char** argv) {
  // runProgram wants these without the program name, which parseOptions would refuse as an
  // unexpected argument.
  const std::vector<std::string> arguments = kw58::host::startProcess(argc, argv);
  return kw58::app::runProgram(arguments, playGame, runWindow, std::cout, std::cerr);
}
