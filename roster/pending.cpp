// Pass-through operations for screens still being built; each goes as its screen lands.
#include "roster/roster.h"

namespace kw58::roster {

void loadRoster(game::GameState&, console::Console&) {}
void redrawRoster(game::GameState&, console::Console&) {}
game::FlowState enterBrackets(game::GameState&, console::Console&) {
  return game::FlowState::StartWait;
}
void captureBracket(game::GameState&, console::Console&, int, int) {}
game::FlowState waitForStart(game::GameState&, console::Console&) {
  return game::FlowState::OddsBoard;
}

}  // namespace kw58::roster
