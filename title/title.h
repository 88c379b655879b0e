// The title screen with its demo slime, the settings menu, the speed adjuster and the colour
// menus.
#pragma once

#include "console/console.h"
#include "record/flow_state.h"
#include "record/game_state.h"

namespace kw58::title {

// The rooms work on the game record, whose types are the game's.
using game::FlowState;
using game::GameState;
using game::Settings;

enum class Channel { Red, Green, Blue };

FlowState showTitle(GameState& game, console::Console& console);
FlowState runSettings(GameState& game, console::Console& console);
FlowState runSpeedAdjust(GameState& game, console::Console& console);
FlowState runColourMenu(GameState& game, console::Console& console);
FlowState runColourChannel(GameState& game, console::Console& console, Channel channel);

// The demo slime's walk: one step of 3 pixels, showing the stepping frame for one demoDelay and
// then the standing frame for another. It turns at the ends of the black panel.
void stepDemoSlime(GameState& game, console::Console& console);

// The settings menu's, the speed setting's, the colour menu's and its channels' keys.
console::KeyTables settingsKeyTables();

inline constexpr float kSpeedMin = 1;
inline constexpr float kSpeedMax = 10;
inline constexpr float kLevelMax = 15;
inline constexpr float kDefaultLevel = 7;

}  // namespace kw58::title
