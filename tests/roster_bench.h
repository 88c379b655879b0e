// A roster test bench: a headless console at noon on which the roster screen, bracket entry
// and the start wait run with scripted keys until they return or ask for a key nobody gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "game/flow_state.h"
#include "game/game_state.h"
#include "host/headless_host.h"
#include "host/sjis.h"
#include "host/snapshot.h"
#include "roster/roster.h"
#include "roster/sprites.h"

namespace kw58::roster::testing {

// The picture of one sprite frame as a 24 x 24 block, straight from the table.
inline console::CapturedBlock blockOfFrame(int frame) {
  console::CapturedBlock block;
  block.width = kFrameSize;
  block.height = kFrameSize;
  for (const auto& row : kSpriteTable.at(static_cast<std::size_t>(frame))) {
    block.pixels.insert(block.pixels.end(), row.begin(), row.end());
  }
  return block;
}

class RosterBench {
 public:
  RosterBench() {
    host.setFeed(
        [this](const console::KeyRequest&, const console::ScreenModel&, console::KeyQueue&) {
          if (idlePollsLeft == 0) throw console::ProgramExit{host::kEndedWhileWaiting};
          --idlePollsLeft;
        });
    host.setTime({12, 0, 0, 50});
    console.initScreen();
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

  // The new-game roster, as the flow shows it before bracket entry.
  void newGame() { loadRoster(game, console); }

  std::optional<game::FlowState> enter(const std::vector<console::KeyText>& keys,
                                       int idlePolls = 0) {
    return run([&] { return enterBrackets(game, console); }, keys, idlePolls);
  }

  std::optional<game::FlowState> startWait(const std::vector<console::KeyText>& keys,
                                           int idlePolls = 0) {
    return run([&] { return waitForStart(game, console); }, keys, idlePolls);
  }

  const console::ScreenModel& screen() const { return console.screen(); }
  std::uint8_t pixel(int x, int y) const { return screen().pixel(x, y); }

  // One text row (1..25) as the player reads it, trailing spaces kept.
  std::string textRow(int row) const {
    std::istringstream lines(host::textLayer(screen()));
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

  host::HeadlessHost host;
  console::Console console{host};
  game::GameState game;

 private:
  int idlePollsLeft = 0;
};

// UTF-8 of a Shift-JIS text held by the game.
inline std::string utf8(const std::string& shiftJis) {
  return host::shiftJisToUtf8(shiftJis).value_or("<not Shift-JIS>");
}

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

}  // namespace kw58::roster::testing
