// The odds board, the cursor and the purchase of stakes.
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::betting {

game::FlowState showOddsBoard(game::GameState& game, console::Console& console);
game::FlowState runBetting(game::GameState& game, console::Console& console);
void moveCursorUp(game::GameState& game, console::Console& console);
void moveCursorDown(game::GameState& game, console::Console& console);

// The odds board's keys (the stake's are line entry's).
console::KeyTables boardKeyTables();

}  // namespace kw58::betting
