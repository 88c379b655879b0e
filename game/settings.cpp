// The settings menu, the speed adjuster and the colour menus of the title screen. Each loops
// until a key leads elsewhere, writing its menu line again on every pass.
#include <string_view>

#include "console/colours.h"
#include "game/title.h"
#include "game/title_layout.h"
#include "game/title_texts.h"
#include "record/keys.h"
#include "record/screen_frame.h"

namespace kw58::game {
namespace {

using console::LineEnd;

constexpr int kSpeedBarColour = console::kGrey;
constexpr int kBarBlank = console::kBlack;

// Kept: Menu lines are written over one another at row 10, column 17 and never cleared
void writeMenuLine(console::Console& console, std::string_view line) {
  console.locate(kMenuRow, kLabelColumn);
  console.printText(line, LineEnd::Yes);
}

// Kept: In the speed bar the black box starts on the last grey column
// So the grey run is 10 * speed - 2 pixels.
void drawSpeedBar(const Settings& settings, console::Console& console) {
  const int top = kSpeedBar.top + 1;
  const int bottom = kSpeedBar.bottom - 1;
  console.fillBox(kBarLeft + 1, top, 10 * settings.speed + 219, bottom, kSpeedBarColour);
  console.fillBox(10 * settings.speed + 219, top, kBarRight - 1, bottom, kBarBlank);
}

struct ChannelMenu {
  FlowState state;
  std::string_view menuLine;
  float Settings::*level;
  char lowerKey;
  char raiseKey;
  const BarOutline* bar;
  int barColour;
  int paletteEntry;  // the swatch's own entry, recoloured to the channel's level alone
  int paletteScale;  // the level's place in a palette value
  int swatchTop;
  int swatchBottom;
};

constexpr int kSwatchLeft = 380;
constexpr int kSwatchRight = 390;

// clang-format off
constexpr ChannelMenu kChannelMenus[] = {
    {FlowState::RedAdjust,   kRedAdjustLine,   &Settings::red,   '7', '8', &kRedBar,   console::kRed,   12, 256, 212, 222},
    {FlowState::GreenAdjust, kGreenAdjustLine, &Settings::green, '4', '5', &kGreenBar, console::kGreen, 13, 16,  242, 252},
    {FlowState::BlueAdjust,  kBlueAdjustLine,  &Settings::blue,  '1', '2', &kBlueBar,  console::kBlue,  14, 1,   273, 283},
};
// clang-format on

// Either of a channel's two keys opens its sub-menu from the colour menu or a sibling sub-menu.
bool isChannelKey(const console::KeyText& key, const ChannelMenu& menu) {
  return isKey(key, menu.lowerKey) || isKey(key, menu.raiseKey);
}

const ChannelMenu& menuOf(Channel channel) {
  return kChannelMenus[static_cast<int>(channel)];
}

// A sub-menu looks for the other channels' keys in this order: blue, then green, then red.
constexpr Channel kOtherChannelOrder[] = {Channel::Blue, Channel::Green, Channel::Red};

int colourMix(const Settings& settings) {
  return static_cast<int>(settings.red * 256 + settings.green * 16 + settings.blue);
}

}  // namespace

FlowState runSettings(GameState& game, console::Console& console) {
  for (;;) {
    writeMenuLine(console, kSettingsLine);
    game.lastKey = console.pollKey();
    // Kept: "q" on the settings menu leads to the game-over screen
    if (isEitherCase(game.lastKey, 'q')) return FlowState::GameOver;
    if (isKey(game.lastKey, '1')) return FlowState::SpeedAdjust;
    if (isKey(game.lastKey, '2')) return FlowState::ColourAdjust;
    if (isEitherCase(game.lastKey, 'g')) return FlowState::NewGame;
  }
}

FlowState runSpeedAdjust(GameState& game, console::Console& console) {
  for (;;) {
    writeMenuLine(console, kSpeedAdjustLine);
    // Kept: The speed adjuster reads one key per pass
    // A pass ends with the demo slime's step and its two delays, so at speed 10 a key waits.
    game.lastKey = console.pollKey();
    if (isKey(game.lastKey, '4')) return FlowState::Settings;
    if (isKey(game.lastKey, '3')) return FlowState::ColourAdjust;
    // "1:高速" makes the game faster, that is a smaller speed number.
    if (isKey(game.lastKey, '1')) game.settings.speed = game.settings.speed - 1;
    if (game.settings.speed <= kSpeedMin) game.settings.speed = kSpeedMin;
    if (isKey(game.lastKey, '2')) game.settings.speed = game.settings.speed + 1;
    if (game.settings.speed >= kSpeedMax) game.settings.speed = kSpeedMax;
    drawSpeedBar(game.settings, console);
    stepDemoSlime(game, console);
  }
}

FlowState runColourMenu(GameState& game, console::Console& console) {
  for (;;) {
    writeMenuLine(console, kColourMenuLine);
    game.lastKey = console.pollKey();
    if (isKey(game.lastKey, '3')) return FlowState::Settings;
    // The key that opens a channel does not change its level; the sub-menu reads a new key.
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
      const ChannelMenu& menu = menuOf(channel);
      if (isChannelKey(game.lastKey, menu)) return menu.state;
    }
  }
}

FlowState runColourChannel(GameState& game, console::Console& console, Channel channel) {
  const ChannelMenu& menu = menuOf(channel);
  float& level = game.settings.*menu.level;
  const int top = menu.bar->top + 1;
  const int bottom = menu.bar->bottom - 1;
  for (;;) {
    writeMenuLine(console, menu.menuLine);
    game.lastKey = console.pollKey();
    // Kept: A channel sub-menu left on its first key sets no bar, swatch or palette entry
    // The drawing below runs only on the passes that stay in the sub-menu.
    if (isKey(game.lastKey, '3')) return FlowState::Settings;
    for (const Channel other : kOtherChannelOrder) {
      if (other == channel) continue;
      const ChannelMenu& otherMenu = menuOf(other);
      if (isChannelKey(game.lastKey, otherMenu)) return otherMenu.state;
    }
    if (isKey(game.lastKey, menu.lowerKey)) level = level - 1;
    if (isKey(game.lastKey, menu.raiseKey)) level = level + 1;
    if (level < 0) level = 0;
    if (level > kLevelMax) level = kLevelMax;

    // The bar, the swatch and both palette entries are set on every pass, so merely entering
    // the sub-menu recolours the background from the current levels.
    // Kept: In the level bars x = 319 always stays black
    console.fillBox(kBarLeft + 1, top, 6 * level + 228, bottom, menu.barColour);
    console.fillBox(6 * level + 229, top, kBarRight - 1, bottom, kBarBlank);
    console.setPalette(menu.paletteEntry, static_cast<int>(level * menu.paletteScale));
    console.fillBox(kSwatchLeft, menu.swatchTop, kSwatchRight, menu.swatchBottom,
                    menu.paletteEntry);
    console.setPalette(kBackgroundColour, colourMix(game.settings));
  }
}

}  // namespace kw58::game
