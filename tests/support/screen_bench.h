// A headless screen test bench: a console on the headless host with scripted keys, on which one
// screen operation runs until it returns or until it has asked for a key the script does not
// have; then the text layer and the pixels are read as a player would see them.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/compose.h"
#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/common/sjis.h"
#include "host/common/snapshot.h"
#include "host/platform/utf8.h"
#include "host/script/headless_host.h"
#include "record/flow_state.h"
#include "record/game_state.h"
#include "tests/support/test_game.h"

namespace kw58::testing {

// One text row (1..25) of a screen as the player reads it, trailing spaces kept, no newline.
inline std::string textRowOf(const console::ScreenModel& screen, int row) {
  std::istringstream lines(host::textLayer(screen));
  std::string line;
  for (int r = 1; r <= row; ++r) std::getline(lines, line);
  return line;
}

// UTF-8 of a Shift-JIS text held by the game.
inline std::string utf8(const std::string& shiftJis) {
  return host::shiftJisToUtf8(shiftJis).value_or("<not Shift-JIS>");
}

// The keys of a typed text: an ASCII character as its byte, anything else as the two Shift-JIS
// bytes an input method delivers.
inline std::vector<console::KeyText> keysOf(const std::string& utf8Text) {
  std::vector<console::KeyText> keys;
  const std::vector<std::string_view> characters = host::splitUtf8(utf8Text).value();
  for (const std::string_view character : characters) {
    keys.push_back(host::utf8ToShiftJis(character).value());
  }
  return keys;
}

// The colour the player sees at (x, y) of a composed picture, as 0xRRGGBB.
inline std::uint32_t seen(const console::RgbImage& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
  return (image.rgb[at] << 16) | (image.rgb[at + 1] << 8) | image.rgb[at + 2];
}

// The colour the player sees at (x, y) of a screen, as 0xRRGGBB.
inline std::uint32_t seen(const console::ScreenModel& screen, int x, int y) {
  return seen(console::composeRgb(screen), x, y);
}

// How many pixels of row y, from x = first on, have colour `colour` before another colour comes.
inline int runLength(const console::ScreenModel& screen, int first, int y, int colour) {
  int x = first;
  while (x < console::kScreenWidth && screen.pixel(x, y) == colour) ++x;
  return x - first;
}

// The host, able to look at the screen at every busy delay and every held picture.
class WatchingHost : public host::HeadlessHost {
 public:
  std::function<void(const console::ScreenModel&)> onDelay;
  std::function<void(const console::ScreenModel&, console::HoldTime)> onHold;

  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override {
    if (onHold) onHold(screen, length);
    HeadlessHost::holdPicture(screen, keys, length);
  }

  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override {
    if (onDelay) onDelay(screen);
    HeadlessHost::delay(iterations, screen, keys);
  }
};

class ScreenBench {
 public:
  // With `clock` the host's time of day is set before the screen is first drawn.
  explicit ScreenBench(std::optional<console::TimeOfDay> clock = std::nullopt) {
    host.setFeed([this](const console::KeyRequest& request, const console::ScreenModel& screen,
                        console::KeyQueue& queue) {
      if (onIdle && onIdle(request, screen, queue)) return;
      if (idlePollsLeft_ == 0) throw host::programExit(host::ExitStatus::EndedWhileWaiting);
      --idlePollsLeft_;
    });
    if (clock) host.setTime(*clock);
    console.initScreen();
  }

  // Runs `screen` with `keys` typed ahead; `idlePolls` further key requests then find no key.
  // Returns the state it leads to, or nothing when it was still asking for keys at the end.
  std::optional<game::FlowState> run(const std::function<game::FlowState()>& screen,
                                     const std::vector<console::KeyText>& keys = {},
                                     int idlePolls = 0) {
    host.typeKeys(keys);
    idlePollsLeft_ = idlePolls;
    try {
      return screen();
    } catch (const console::ProgramExit& exit) {
      if (exit.status != host::exitStatus(host::ExitStatus::EndedWhileWaiting)) throw;
      return std::nullopt;
    }
  }

  const console::ScreenModel& screen() const { return console.screen(); }
  std::uint8_t pixel(int x, int y) const { return screen().pixel(x, y); }
  std::uint16_t palette(int entry) const { return screen().palette[entry]; }

  // One text row (1..25) as the player reads it, trailing spaces kept.
  std::string textRow(int row) const { return textRowOf(screen(), row); }

  // The text of `width` cells from (row, column), as UTF-8.
  std::string cells(int row, int column, int width) const {
    std::string bytes;
    for (int c = column; c < column + width; ++c) {
      const console::TextCell& cell = screen().cell(row, c);
      if (cell.kind != console::CellKind::Trail) bytes += static_cast<char>(cell.byte);
      if (cell.kind == console::CellKind::Lead && c + 1 < column + width) {
        bytes += static_cast<char>(screen().cell(row, c + 1).byte);
      }
    }
    return host::shiftJisToUtf8(bytes).value_or("?");
  }

  // The text colour of every cell from (row, column) on for `width` cells, or -1 if they differ.
  int colourOfCells(int row, int column, int width) const {
    const int colour = screen().cell(row, column).colour;
    for (int c = column; c < column + width; ++c) {
      if (screen().cell(row, c).colour != colour) return -1;
    }
    return colour;
  }

  // True when the block stands at (x, y) pixel for pixel.
  bool showsBlock(int x, int y, const console::CapturedBlock& block) const {
    for (int j = 0; j < block.height; ++j) {
      for (int i = 0; i < block.width; ++i) {
        if (pixel(x + i, y + j) != block.at(i, j)) return false;
      }
    }
    return true;
  }

  // The colour the player sees at (x, y), as 0xRRGGBB.
  std::uint32_t seen(int x, int y) const { return kw58::testing::seen(screen(), x, y); }

  static constexpr console::TimeOfDay kNoon{12, 0, 0, 50};

  WatchingHost host;
  console::Console console{host};
  game::GameState game;
  // Called on a key request that finds nothing typed; returns true when it pushed keys.
  std::function<bool(const console::KeyRequest&, const console::ScreenModel&, console::KeyQueue&)>
      onIdle;

 private:
  int idlePollsLeft_ = 0;
};

// Compares the whole text layer with tests/expected/unit/<name>, row by row. With
// KW58_UPDATE_EXPECTED set in the environment the file is written instead (read it through before
// committing it).
inline void expectTranscript(const console::ScreenModel& screen, const std::string& name) {
  const std::string path = std::string(KW58_SOURCE_DIR) + "/tests/expected/unit/" + name;
  const std::string actual = host::textLayer(screen);
  if (std::getenv("KW58_UPDATE_EXPECTED") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing transcript " << path;
  const std::string whole(std::istreambuf_iterator<char>(file), {});
  std::istringstream expectedLines(whole);
  std::istringstream actualLines(actual);
  std::string expected;
  std::string got;
  for (int row = 1; row <= console::kTextRows; ++row) {
    std::getline(expectedLines, expected);
    std::getline(actualLines, got);
    EXPECT_EQ(got, expected) << name << ", text row " << row;
  }
  EXPECT_EQ(actual.size(), whole.size()) << name << ": 25 lines, each ending in a newline";
}

}  // namespace kw58::testing
