// The one game record, alive for the whole run and emptied at every entry to the title.
#pragma once

#include <string>

#include "console/captured_block.h"
#include "console/key_queue.h"
#include "record/bet_combo.h"
#include "record/one_based.h"
#include "record/runner.h"
#include "record/slime.h"

namespace kw58::game {

// Every number is single precision, as the game's arithmetic is.
struct GameState {
  float demoX = 0;
  float demoY = 0;
  float demoStep = 0;
  float speed = 0;
  float red = 0;
  float green = 0;
  float blue = 0;
  console::KeyText lastKey;
  float money = 0;
  console::CapturedBlock demoFrameA;
  console::CapturedBlock demoFrameB;
  OneBased<betting::BetCombo, 15> combos;
  OneBased<roster::Slime, 10> roster;
  OneBased<roster::Bracket, 6> brackets;
  float cursor = 0;
  OneBased<race::Runner, 6> runners;
  float nextRank = 0;
};

inline constexpr float kStartMoney = 5000;

}  // namespace kw58::game
