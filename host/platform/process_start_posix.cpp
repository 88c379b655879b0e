/*
 * Ignores SIGPIPE, so that writing to a closed pipe returns EPIPE, and copies the arguments.
 */
#include "host/platform/process_start.h"

#include <csignal>

namespace kw58::host {

std::vector<std::string> startProcess(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  return {argv + 1, argv + argc};
}

}  // namespace kw58::host
