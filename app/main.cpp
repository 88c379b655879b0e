#include <iostream>
#include <string>
#include <vector>

#include "host/program.h"

namespace {

// TEMPORARY until host/window_host.h lands: the window host replaces this with
// runInWindow({options.square, options.scale, options.fullscreen}).
int runWindow(const kw58::host::Options&) {
  std::cerr << "kw58: window not available yet\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kw58::host::runProgram(arguments, runWindow, std::cout, std::cerr);
}
