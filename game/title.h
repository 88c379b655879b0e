// The title screen with its demo slime, the settings menu, the speed adjuster and the colour
// menus.
#pragma once

#include "console/console.h"
#include "game/flow_state.h"
#include "game/game_state.h"

namespace kw58::game {

enum class Channel { Red, Green, Blue };

FlowState showTitle(GameState& game, console::Console& console);
FlowState runSettings(GameState& game, console::Console& console);
FlowState runSpeedAdjust(GameState& game, console::Console& console);
FlowState runColourMenu(GameState& game, console::Console& console);
FlowState runColourChannel(GameState& game, console::Console& console, Channel channel);

}  // namespace kw58::game
