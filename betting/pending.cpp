// Pass-through operations for screens still being built; each goes as its screen lands.
#include "betting/betting.h"

namespace kw58::betting {

int comboIndex(int, int) { return 1; }
game::FlowState showOddsBoard(game::GameState&, console::Console&) {
  return game::FlowState::Betting;
}
game::FlowState runBetting(game::GameState&, console::Console&) {
  return game::FlowState::RaceRun;
}
void moveCursorUp(game::GameState&, console::Console&) {}
void moveCursorDown(game::GameState&, console::Console&) {}
void purchaseStake(game::GameState&, console::Console&) {}

}  // namespace kw58::betting
