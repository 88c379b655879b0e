// The kw58 executable as a function, so that its command line can be tested in-process: parses
// the arguments and runs the chosen mode.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/options.h"

namespace kw58::host {

// Runs the game in a window with the window options of `options`; returns the exit status.
using WindowRunner = std::function<int(const Options& options)>;

// `arguments` excludes the program name. The script mode plays game::runFlow.
int runProgram(const std::vector<std::string>& arguments, const WindowRunner& runWindow,
               std::ostream& out, std::ostream& err);

}  // namespace kw58::host
