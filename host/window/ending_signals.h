// The ways the system asks the window's program to end, made into what SIGTERM does (SDL turns
// SIGTERM into its quit event), set up once by the window's entry function.
#pragma once

namespace kw58::host {

// POSIX: a hang-up of the terminal (unless started under nohup), and a write past a file-size
// limit made to fail as on a full disk rather than kill the game. Windows: Ctrl+C, Ctrl+Break,
// the console closed, the player logging off or the system shutting down.
void endAsTerminated();

}  // namespace kw58::host
