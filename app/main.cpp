#include <iostream>
#include <string>
#include <vector>

#include "host/program.h"
#include "host/window_host.h"

namespace {

int runWindow(const kw58::host::Options& options) {
  return kw58::host::runInWindow({options.square, options.scale, options.fullscreen});
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kw58::host::runProgram(arguments, runWindow, std::cout, std::cerr);
}
