// Pass-through operations for screens still being built; each goes as its screen lands.
#include "race/race.h"

namespace kw58::race {

void drawRaceScreen(game::GameState&, console::Console&) {}
game::FlowState runRace(game::GameState&, console::Console&) { return game::FlowState::Result; }
void stepRunner(game::GameState&, console::Console&, int) {}
void raceDelay(game::GameState&, console::Console&) {}
int winningCombo(const game::GameState&) { return 1; }
game::FlowState showResult(game::GameState&, console::Console&) { return game::FlowState::Quit; }

}  // namespace kw58::race
