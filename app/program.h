// The kw58 executable as a function, so that its command line can be tested in-process: parses
// the arguments and runs the chosen mode.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/options.h"
#include "host/common/game_function.h"

namespace kw58::app {

// Runs `game` in a window with the window options of `options`; returns the exit status.
using WindowRunner = std::function<int(const Options& options, const host::GameFunction& game)>;

// `arguments` excludes the program name. Both modes play `game`.
int runProgram(const std::vector<std::string>& arguments, const host::GameFunction& game,
               const WindowRunner& runWindow, std::ostream& out, std::ostream& err);

}  // namespace kw58::app
