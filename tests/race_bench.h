// A betting-and-race test bench: a headless console and a game record filled by hand (six
// brackets with the real slime artwork captured as 24 x 24 blocks, the fifteen pair labels,
// money and speed), on which the odds board, the betting loop, the race and the result run
// until they return or until they ask for a key nobody gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "betting/combo_table.h"
#include "console/console.h"
#include "game/flow_state.h"
#include "game/game_state.h"
#include "host/headless_host.h"
#include "host/sjis.h"
#include "host/snapshot.h"
#include "roster/sprites.h"

namespace kw58::race::testing {

// Half-width katakana names, as bracket entry copies them: "ｽﾗｲﾑ1" .. "ｽﾗｲﾑ6".
inline std::string testHalfName(int bracket) {
  return std::string("\xbd\xd7\xb2\xd1") + static_cast<char>('0' + bracket);
}

// The picture of one sprite frame as a captured block.
inline console::CapturedBlock blockOfFrame(int frame) {
  console::CapturedBlock block;
  block.width = roster::kFrameSize;
  block.height = roster::kFrameSize;
  for (const auto& row : roster::kSpriteTable[static_cast<std::size_t>(frame)]) {
    block.pixels.insert(block.pixels.end(), row.begin(), row.end());
  }
  return block;
}

// Brackets 1..6 hold slimes 1..6; the fifteen labels are in place, as after a new game.
inline void fillGame(game::GameState& game, float money = 5000, float speed = 1) {
  for (int b = 1; b <= 6; ++b) {
    game.brackets[b].halfName = testHalfName(b);
    game.brackets[b].frameA = blockOfFrame(roster::frameAOf(b));
    game.brackets[b].frameB = blockOfFrame(roster::frameBOf(b));
  }
  for (int c = 1; c <= betting::kComboCount; ++c) {
    game.combos[c].label = std::string(betting::comboPair(c).label);
  }
  game.money = money;
  game.speed = speed;
}

// The keys of a typed text: an ASCII character as its byte, anything else as the two Shift-JIS
// bytes an input method delivers.
inline std::vector<console::KeyText> keysOf(const std::string& utf8) {
  std::vector<console::KeyText> keys;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    keys.push_back(host::utf8ToShiftJis(utf8.substr(i, length)).value());
    i += length;
  }
  return keys;
}

// The host, able to look at the screen at every busy delay.
class WatchingHost : public host::HeadlessHost {
 public:
  std::function<void(const console::ScreenModel&)> onDelay;

  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override {
    if (onDelay) onDelay(screen);
    HeadlessHost::delay(iterations, screen, keys);
  }
};

class RaceBench {
 public:
  explicit RaceBench(float money = 5000, float speed = 1) {
    host.setFeed([this](const console::KeyRequest& request, const console::ScreenModel& screen,
                        console::KeyQueue& queue) {
      if (onIdle && onIdle(request, screen, queue)) return;
      if (idlePollsLeft == 0) throw console::ProgramExit{host::kEndedWhileWaiting};
      --idlePollsLeft;
    });
    host.setTime(kNoon);
    console.initScreen();
    fillGame(game, money, speed);
  }

  // Runs `screen` with `keys` typed ahead; `idlePolls` further key requests then find no key.
  // Returns the state it leads to, or nothing when it was still asking for keys at the end.
  std::optional<game::FlowState> run(const std::function<game::FlowState()>& screen,
                                     const std::vector<console::KeyText>& keys = {},
                                     int idlePolls = 0) {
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

  // One text row (1..25) as the player reads it, trailing spaces kept.
  std::string textRow(int row) const { return rowOf(screen(), row); }

  static std::string rowOf(const console::ScreenModel& screen, int row) {
    std::istringstream lines(host::textLayer(screen));
    std::string line;
    for (int r = 1; r <= row; ++r) std::getline(lines, line);
    return line;
  }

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

  // True when the 24 x 24 block stands at (x, y) exactly as captured.
  bool showsBlock(int x, int y, const console::CapturedBlock& block) const {
    for (int j = 0; j < block.height; ++j) {
      for (int i = 0; i < block.width; ++i) {
        if (pixel(x + i, y + j) != block.at(i, j)) return false;
      }
    }
    return true;
  }

  static constexpr console::TimeOfDay kNoon{12, 0, 0, 50};

  WatchingHost host;
  console::Console console{host};
  game::GameState game;
  // Called on a key request that finds nothing typed; returns true when it pushed keys.
  std::function<bool(const console::KeyRequest&, const console::ScreenModel&, console::KeyQueue&)>
      onIdle;

 private:
  int idlePollsLeft = 0;
};

// Compares the whole text layer with tests/expected/<name>, row by row. With KW58_UPDATE_EXPECTED
// set in the environment the file is written instead (read it through before committing it).
inline void expectTranscript(const console::ScreenModel& screen, const std::string& name) {
  const std::string path = std::string(KW58_SOURCE_DIR) + "/tests/expected/" + name;
  const std::string actual = host::textLayer(screen);
  if (std::getenv("KW58_UPDATE_EXPECTED") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing transcript " << path;
  std::istringstream expectedLines(std::string(std::istreambuf_iterator<char>(file), {}));
  std::istringstream actualLines(actual);
  std::string expected;
  std::string got;
  for (int row = 1; row <= console::kTextRows; ++row) {
    std::getline(expectedLines, expected);
    std::getline(actualLines, got);
    EXPECT_EQ(got, expected) << name << ", text row " << row;
  }
}

}  // namespace kw58::race::testing
