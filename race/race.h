// The race screen and run, the result and the payout.
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::race {

void drawRaceScreen(game::GameState& game, console::Console& console);
game::FlowState runRace(game::GameState& game, console::Console& console);
void stepRunner(game::GameState& game, console::Console& console, int bracket);
void raceDelay(game::GameState& game, console::Console& console);

int winningCombo(const game::GameState& game);
game::FlowState showResult(game::GameState& game, console::Console& console);

}  // namespace kw58::race
