// The one place that joins the game to its hosts.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "game/flow.h"
#include "host/window/window_host.h"

namespace {

int playGame(kw58::console::Console& console) {
  return kw58::game::runFlow(console);
}

int runWindow(const kw58::app::Options& options, const kw58::host::GameFunction& game) {
  return kw58::host::runInWindow(options.window, options.replay, game);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that went away (a closed pipe on standard error) makes a write fail instead of
  // killing the game: a message that cannot be written is lost, the game goes on.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kw58::app::runProgram(arguments, playGame, runWindow, std::cout, std::cerr);
}
