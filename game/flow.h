// The spine of the program: the state machine over FlowState and the small steps that belong to
// no screen (new game, next race, game over, quit).
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::game {

// Runs the whole program on `console` and returns the exit status.
int runFlow(console::Console& console);

// One pass of runFlow's loop: empties the record when `state` is Title, then runs the state.
FlowState advanceFlow(FlowState state, GameState& game, console::Console& console);

FlowState newGame(GameState& game, console::Console& console);
FlowState nextRace(const GameState& game, console::Console& console);
FlowState showGameOver(GameState& game, console::Console& console);
void quitProgram(const GameState& game, console::Console& console, console::GameEnd how);

// Every table of keys the game's screens ask with, line entry's included.
console::KeyTables everyKeyTable();

}  // namespace kw58::game
