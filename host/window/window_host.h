// The game in a real window: SDL2 for the picture, the keyboard and the beep.
#pragma once

#include "host/common/game_function.h"

namespace kw58::host {

struct WindowOptions {
  bool square = false;  // square pixels instead of 4:3
  int scale = 0;        // 1..4; 0 for the default size
  bool fullscreen = false;
};

// Opens the window, plays `game` in it and returns the exit status: 0 when the game ends or
// the window is closed (also SIGINT and SIGTERM), 1 when no window can be opened, 70 with a
// message on standard error when the game fails (host/common/exit_status.h).
int runInWindow(const WindowOptions& options, const GameFunction& game);

}  // namespace kw58::host
