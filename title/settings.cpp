// The settings menu, the speed adjuster and the colour menus of the title screen. Each loops
// until a key leads elsewhere, writing its menu line again on every pass.
#include <string_view>

#include "console/colours.h"
#include "frame/screen_frame.h"
#include "title/title.h"
#include "title/title_layout.h"
#include "title/title_texts.h"

namespace kw58::title {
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

using console::KeyRow;
using console::KeyTable;

// clang-format off
constexpr KeyRow kSettingsRows[] = {
    {"1", "速度", "Speed"}, {"2", "色調", "Colour"}, {"g", "Start", "Start"}, {"q", ""}};
constexpr KeyTable kSettingsKeys{"title", "", "", false, false, kSettingsRows, {}};
constexpr KeyRow kSpeedRows[] = {
    {"1", "高速", "Faster"}, {"2", "低速", "Slower"}, {"3", "色調整", "Colour"},
    {"4", "設定", "Back"}};
constexpr KeyTable kSpeedKeys{"speed", "", "", false, false, kSpeedRows, {}, true};
// Either key of a channel opens it; the menu names only the first.
constexpr KeyRow kColourRows[] = {
    {"1", "青", "Blue"}, {"2", ""}, {"4", "緑", "Green"}, {"5", ""}, {"7", "赤", "Red"},
    {"8", ""}, {"3", "設定", "Back"}};
constexpr KeyTable kColourKeys{"colour", "", "", false, false, kColourRows, {}};
// A channel's own keys lower and raise its level; the other channels' keys switch to them.
constexpr KeyRow kRedRows[] = {
    {"7", "←", "←"}, {"8", "→", "→"}, {"1", ""}, {"2", ""}, {"4", ""}, {"5", ""},
    {"3", "設定", "Back"}};
constexpr KeyRow kGreenRows[] = {
    {"4", "←", "←"}, {"5", "→", "→"}, {"1", ""}, {"2", ""}, {"7", ""}, {"8", ""},
    {"3", "設定", "Back"}};
constexpr KeyRow kBlueRows[] = {
    {"1", "←", "←"}, {"2", "→", "→"}, {"4", ""}, {"5", ""}, {"7", ""}, {"8", ""},
    {"3", "設定", "Back"}};
constexpr KeyTable kRedKeys{"colour", "", "red", false, false, kRedRows, {}};
constexpr KeyTable kGreenKeys{"colour", "", "green", false, false, kGreenRows, {}};
constexpr KeyTable kBlueKeys{"colour", "", "blue", false, false, kBlueRows, {}};
// clang-format on

struct ChannelMenu {
  FlowState state;
  const console::Translated<std::string_view>* menuLine;
  const KeyTable* keys;
  float Settings::*level;
  std::string_view lowerKey;
  std::string_view raiseKey;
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
    {FlowState::RedAdjust,   &kRedAdjustLine,   &kRedKeys,   &Settings::red,   "7", "8", &kRedBar,   console::kRed,   12, 256, 212, 222},
    {FlowState::GreenAdjust, &kGreenAdjustLine, &kGreenKeys, &Settings::green, "4", "5", &kGreenBar, console::kGreen, 13, 16,  242, 252},
    {FlowState::BlueAdjust,  &kBlueAdjustLine,  &kBlueKeys,  &Settings::blue,  "1", "2", &kBlueBar,  console::kBlue,  14, 1,   273, 283},
};
// clang-format on

// Either of a channel's two keys opens its sub-menu from the colour menu or a sibling sub-menu.
bool isChannelKey(const KeyTable& keys, const console::KeyText& key, const ChannelMenu& menu) {
  return keys.takes(key, menu.lowerKey) || keys.takes(key, menu.raiseKey);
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
    writeMenuLine(console, kSettingsLine.in(console.language()));
    game.lastKey = console.pollKey(kSettingsKeys);
    // Kept: "q" on the settings menu leads to the game-over screen
    if (kSettingsKeys.takes(game.lastKey, "q")) return FlowState::GameOver;
    if (kSettingsKeys.takes(game.lastKey, "1")) return FlowState::SpeedAdjust;
    if (kSettingsKeys.takes(game.lastKey, "2")) return FlowState::ColourAdjust;
    if (kSettingsKeys.takes(game.lastKey, "g")) return FlowState::NewGame;
  }
}

FlowState runSpeedAdjust(GameState& game, console::Console& console) {
  for (;;) {
    writeMenuLine(console, kSpeedAdjustLine.in(console.language()));
    // Kept: The speed adjuster reads one key per pass
    // A pass ends with the demo slime's step and its two delays, so at speed 10 a key waits.
    game.lastKey = console.pollKey(kSpeedKeys);
    if (kSpeedKeys.takes(game.lastKey, "4")) return FlowState::Settings;
    if (kSpeedKeys.takes(game.lastKey, "3")) return FlowState::ColourAdjust;
    // "1:高速" makes the game faster, that is a smaller speed number.
    if (kSpeedKeys.takes(game.lastKey, "1")) game.settings.speed = game.settings.speed - 1;
    if (game.settings.speed <= kSpeedMin) game.settings.speed = kSpeedMin;
    if (kSpeedKeys.takes(game.lastKey, "2")) game.settings.speed = game.settings.speed + 1;
    if (game.settings.speed >= kSpeedMax) game.settings.speed = kSpeedMax;
    drawSpeedBar(game.settings, console);
    stepDemoSlime(game, console);
  }
}

FlowState runColourMenu(GameState& game, console::Console& console) {
  for (;;) {
    writeMenuLine(console, kColourMenuLine.in(console.language()));
    game.lastKey = console.pollKey(kColourKeys);
    if (kColourKeys.takes(game.lastKey, "3")) return FlowState::Settings;
    // The key that opens a channel does not change its level; the sub-menu reads a new key.
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
      const ChannelMenu& menu = menuOf(channel);
      if (isChannelKey(kColourKeys, game.lastKey, menu)) return menu.state;
    }
  }
}

FlowState runColourChannel(GameState& game, console::Console& console, Channel channel) {
  const ChannelMenu& menu = menuOf(channel);
  const KeyTable& keys = *menu.keys;
  float& level = game.settings.*menu.level;
  const int top = menu.bar->top + 1;
  const int bottom = menu.bar->bottom - 1;
  for (;;) {
    writeMenuLine(console, menu.menuLine->in(console.language()));
    game.lastKey = console.pollKey(keys);
    // Kept: A channel sub-menu left on its first key sets no bar, swatch or palette entry
    // The drawing below runs only on the passes that stay in the sub-menu.
    if (keys.takes(game.lastKey, "3")) return FlowState::Settings;
    for (const Channel other : kOtherChannelOrder) {
      if (other == channel) continue;
      const ChannelMenu& otherMenu = menuOf(other);
      if (isChannelKey(keys, game.lastKey, otherMenu)) return otherMenu.state;
    }
    if (keys.takes(game.lastKey, menu.lowerKey)) level = level - 1;
    if (keys.takes(game.lastKey, menu.raiseKey)) level = level + 1;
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
    console.setPalette(frame::kBackgroundColour, colourMix(game.settings));
  }
}

console::KeyTables settingsKeyTables() {
  return {&kSettingsKeys, &kSpeedKeys, &kColourKeys, &kRedKeys, &kGreenKeys, &kBlueKeys};
}

}  // namespace kw58::title
