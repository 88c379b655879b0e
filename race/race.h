// The race screen and run, the result and the payout.
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::race {

void drawRaceScreen(game::GameState& game, console::Console& console);
game::FlowState runRace(game::GameState& game, console::Console& console);
void stepRunner(game::GameState& game, console::Console& console, int bracket);

// The combos index of the pair ranked first and second.
int winningCombo(const game::Race& race);
game::FlowState showResult(game::GameState& game, console::Console& console);

// The race's keys, and the result's ("Push Any Key", then the choice).
console::KeyTables raceKeyTables();
console::KeyTables resultKeyTables();

}  // namespace kw58::race
