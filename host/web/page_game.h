// The game on the page from start to end: how it begins (a recording to watch, the kept game to
// continue, or a new game), the record the page keeps of the player's game as it goes, and the
// end told to the page (page_bridge.h has the calls).
#pragma once

#include <string>
#include <vector>

#include "host/common/game_function.h"

namespace kw58::host {

// The page's first game asks the page what to do (watchRecord, then keptRecord); "Play again"
// is a new game.
enum class PageStart { Asked, NewGame };

// Plays `game` on the page and returns its exit status (ExitStatus::Ok when the game ends, the
// status of a ProgramExit, ExitStatus::InternalError for a fault). The player's game is recorded
// through recordLine with the comment lines `head` (recordingHead(version) first) and a kept record
// that does not start with head's first line is refused. The page is told when it ended.
int runInBrowser(const GameFunction& game, const std::vector<std::string>& head, PageStart start);

// True while runInBrowser runs, up to the moment the page is told the game ended. The page
// starts the next game after ended() has returned (from a click, a timer), never inside it.
bool gameOnPage();

}  // namespace kw58::host
