// The ways the system asks the window's program to end, made into what SIGTERM does (SDL turns
// SIGTERM into its quit event), set up once by the window's entry function.
#pragma once

#include <functional>

namespace kw58::host {

// POSIX: a hang-up of the terminal (unless started under nohup), and a write past a file-size
// limit made to fail as on a full disk rather than kill the game. Windows: Ctrl+C, Ctrl+Break,
// the console closed, the player logging off or the system shutting down.
void endAsTerminated();

// While `wait` runs, those ways (and SIGTERM) end the program at once with `status`, for a wait
// that no quit event reaches: SDL's message box, which on X11 is a child process this thread
// waits for (the POSIX side ends the thread's children too) and on Windows a modal dialog of
// its own.
void endAtOnceWhile(const std::function<void()>& wait, int status);

}  // namespace kw58::host
