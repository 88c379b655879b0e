#include "host/window/ending_signals.h"

#include <SDL.h>
#include <windows.h>

#include <atomic>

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

// Set while a wait that no quit event reaches runs (a modal dialog on the window's thread):
// the status to end with at once, or -1.
std::atomic<int> endingAtOnce{-1};

BOOL WINAPI consoleEvent(DWORD event) {
  if (const int status = endingAtOnce.load(); status >= 0) {
    switch (event) {
      case CTRL_C_EVENT:
      case CTRL_BREAK_EVENT:
      case CTRL_CLOSE_EVENT:
      case CTRL_LOGOFF_EVENT:
      case CTRL_SHUTDOWN_EVENT:
        ExitProcess(static_cast<UINT>(status));
      default:
        return FALSE;
    }
  }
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

void endAtOnceWhile(const std::function<void()>& wait, int status) {
  // SDL's message box is a dialog in this process, whose loop leaves SDL's events waiting.
  struct Ending {
    explicit Ending(int status) { endingAtOnce.store(status); }
    ~Ending() { endingAtOnce.store(-1); }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;
  } const ending(status);
  wait();
}

void endAsTerminated() {
  SetConsoleCtrlHandler(consoleEvent, TRUE);
}

}  // namespace kw58::host
