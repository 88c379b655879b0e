// Pass-through operations for screens still being built; each goes as its screen lands.
#include "game/flow.h"
#include "game/title.h"

namespace kw58::game {

// Draws nothing, reads no key and leaves the record untouched; the returned state is the whole
// effect. Following the returns from here gives Settings, NewGame, then BracketEntry.
FlowState showTitle(GameState&, console::Console&) { return FlowState::Settings; }
FlowState runSettings(GameState&, console::Console&) { return FlowState::NewGame; }
FlowState runSpeedAdjust(GameState&, console::Console&) { return FlowState::Settings; }
FlowState runColourMenu(GameState&, console::Console&) { return FlowState::Settings; }
FlowState runColourChannel(GameState&, console::Console&, Channel) { return FlowState::Settings; }
FlowState newGame(GameState&, console::Console&) { return FlowState::BracketEntry; }
FlowState nextRace(GameState&, console::Console&) { return FlowState::BracketEntry; }
FlowState showGameOver(GameState&, console::Console&) { return FlowState::Quit; }
void quitProgram(GameState&, console::Console&) {}
// Returns 0, the value of ExitStatus::Ok, without calling the state functions above or touching
// the console.
int runFlow(console::Console&) { return 0; }
const char* flowStateName(FlowState) { return "?"; }

}  // namespace kw58::game
