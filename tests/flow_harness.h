// A title-and-settings test bench: a headless console with scripted keys, on which one screen
// operation runs until it returns or until it has asked for a key the script does not have.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/compose.h"
#include "console/console.h"
#include "game/flow_state.h"
#include "game/game_state.h"
#include "host/headless_host.h"
#include "host/snapshot.h"

namespace kw58::game::testing {

class FlowBench {
 public:
  FlowBench() {
    host.setFeed(
        [this](const console::KeyRequest&, const console::ScreenModel&, console::KeyQueue& queue) {
          if (onIdle && onIdle(queue)) return;
          if (idlePollsLeft == 0) throw console::ProgramExit{host::kEndedWhileWaiting};
          --idlePollsLeft;
        });
    console.initScreen();
  }

  // Runs `screen` with `keys` typed ahead; `idlePolls` further key requests then find no key.
  // Returns the state it leads to, or nothing when it was still polling at the end.
  std::optional<FlowState> run(const std::function<FlowState()>& screen,
                               const std::vector<console::KeyText>& keys, int idlePolls = 0) {
    host.typeKeys(keys);
    idlePollsLeft = idlePolls;
    try {
      return screen();
    } catch (const console::ProgramExit& exit) {
      if (exit.status != host::kEndedWhileWaiting) throw;
      return std::nullopt;
    }
  }

  const console::ScreenModel& screen() const { return console.screen(); }
  std::uint8_t pixel(int x, int y) const { return screen().pixel(x, y); }
  std::uint16_t palette(int entry) const { return screen().palette[entry]; }

  // One text row (1..25) as the player reads it, trailing spaces kept.
  std::string textRow(int row) const {
    const std::string layer = host::textLayer(screen());
    std::size_t begin = 0;
    for (int r = 1; r < row; ++r) begin = layer.find('\n', begin) + 1;
    return layer.substr(begin, layer.find('\n', begin) - begin);
  }

  // The colour the player sees at (x, y), as 0xRRGGBB.
  std::uint32_t seen(int x, int y) const {
    const console::RgbImage image = console::composeRgb(screen());
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return (image.rgb[at] << 16) | (image.rgb[at + 1] << 8) | image.rgb[at + 2];
  }

  host::HeadlessHost host;
  console::Console console{host};
  GameState game;
  // Called on a key request that finds nothing typed; returns true when it pushed keys.
  std::function<bool(console::KeyQueue&)> onIdle;

 private:
  int idlePollsLeft = 0;
};

// How many pixels of row y, from x = first on, have colour `colour` before another colour comes.
inline int runLength(const console::ScreenModel& screen, int first, int y, int colour) {
  int x = first;
  while (x < console::kScreenWidth && screen.pixel(x, y) == colour) ++x;
  return x - first;
}

}  // namespace kw58::game::testing
