#include "host/window/ending_signals.h"

#include <csignal>

namespace kw58::host {

namespace {

// A closed terminal asks the program to end as SIGTERM does: raise() may be called from a
// handler.
void hangUp(int) {
  std::raise(SIGTERM);
}

}  // namespace

void endAsTerminated() {
  // Past a file-size limit a write of the recording or of the kept game then fails as on a full
  // disk, with its one warning, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction current {};
  // Started under nohup, a hang-up is meant to be ignored.
  if (::sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  std::signal(SIGHUP, hangUp);
}

}  // namespace kw58::host
