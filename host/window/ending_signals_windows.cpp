#include "host/window/ending_signals.h"

#include <windows.h>

#include <csignal>

namespace kw58::host {

namespace {

// Windows ends the process once the handler of a closed console, a log-off or a shutdown
// returns (or after 5 s): the handler waits here while the game ends, which ends the process.
constexpr DWORD kEndingWait = 4500;

BOOL WINAPI consoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      std::raise(SIGTERM);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      std::raise(SIGTERM);
      Sleep(kEndingWait);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void endAsTerminated() {
  SetConsoleCtrlHandler(consoleEvent, TRUE);
}

}  // namespace kw58::host
