#include "host/window/ending_signals.h"

#include <SDL.h>
#include <windows.h>

namespace kw58::host {

namespace {

// Windows ends the process once the handler of a closed console, a log-off or a shutdown
// returns (or after 5 s): the handler waits here while the game ends, which ends the process.
constexpr DWORD kEndingWait = 4500;

// SDL's quit event, as its SIGTERM handler sends it on Linux; SDL_PushEvent may be called from
// any thread, and Windows calls this handler on a thread of its own.
void endAsSigtermDoes() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

BOOL WINAPI consoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      endAsSigtermDoes();
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      endAsSigtermDoes();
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
