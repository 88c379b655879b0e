// The question a plain start asks, before the game's window opens, when a game is kept: a
// message box of the desktop's kind (SDL's), titled kw58, with Continue (Return, the default)
// and New game (Escape).
#pragma once

#include <string>

#include "host/window/game_keeping.h"

namespace kw58::host {

inline constexpr char kContinueButton[] = "Continue";
inline constexpr char kNewGameButton[] = "New game";

// Asks `question`; Closed when the box was closed without an answer, Unavailable when it
// could not be shown.
KeptGameAnswer askAboutKeptGame(const std::string& question);

// Before the window opens, where nothing else looks at the events: ends the run (ProgramExit
// with ExitStatus::Ok) once a quit came (SIGTERM, SIGINT).
void endOnQuitRequest();

}  // namespace kw58::host
