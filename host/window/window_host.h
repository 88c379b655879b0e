// The game in a real window: SDL2 for the picture, the keyboard and the beep.
#pragma once

#include "host/common/game_function.h"
#include "host/recording/replay_session.h"
#include "host/window/window_options.h"

namespace kw58::host {

// Opens the window, plays `game` in it and returns the exit status: 0 when the game ends or
// the window is closed (also SIGINT, SIGTERM and SIGHUP), 1 when no window can be opened or the
// display goes away ("kw58: the display went away", after the recording's end line and the
// window's settings are written), 2 when the file to record to exists or cannot be created or the
// replay is not a valid script, 4 when a replay's check fails, 70 with a message on standard
// error when the game fails (host/common/exit_status.h). `replay` records the game or plays a
// recorded one instead of the player's keys. The one place that sets up the process for the
// window: reads the environment, sets the signals, the timer slack, SDL's hints and Xlib's
// handlers, and passes what it found down; nothing below it does any of that.
int runInWindow(const WindowOptions& options, const ReplayOptions& replay,
                const GameFunction& game);

}  // namespace kw58::host
