// A game record filled by hand, as a new game leaves it: six brackets with the real slime
// artwork captured as 24 x 24 blocks, the fifteen pair labels, money and speed. No GoogleTest
// here, so the benchmarks can use it too.
#pragma once

#include <cstddef>
#include <string>

#include "console/console.h"
#include "record/combo_table.h"
#include "record/game_state.h"
#include "roster/sprites.h"

namespace kw58::testing {

// Half-width katakana names, as bracket entry copies them: "ｽﾗｲﾑ1" .. "ｽﾗｲﾑ6".
inline std::string testHalfName(int bracket) {
  return std::string("\xbd\xd7\xb2\xd1") + static_cast<char>('0' + bracket);
}

// The picture of one sprite frame as a 24 x 24 block, straight from the table.
inline console::CapturedBlock blockOfFrame(int frame) {
  console::CapturedBlock block;
  block.width = roster::kFrameSize;
  block.height = roster::kFrameSize;
  for (const auto& row : roster::kSpriteTable.at(static_cast<std::size_t>(frame))) {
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
    game.betting.combos[c].label = std::string(betting::comboPair(c).label);
  }
  game.money = money;
  game.settings.speed = speed;
}

}  // namespace kw58::testing
