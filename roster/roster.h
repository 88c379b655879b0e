// The roster screen and bracket entry.
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::roster {

void loadRoster(game::GameState& game, console::Console& console);
// Blits the frames loadRoster captured, so that must have run first.
void redrawRoster(const game::GameState& game, console::Console& console);

// Captures each choice from the roster squares on screen, which must already be drawn and
// uncovered.
game::FlowState enterBrackets(game::GameState& game, console::Console& console);
game::FlowState waitForStart(game::GameState& game, console::Console& console);

// Bracket entry's keys: a slime for each bracket, then G.
console::KeyTables bracketKeyTables();

}  // namespace kw58::roster
