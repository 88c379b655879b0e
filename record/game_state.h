// The one game record, alive for the whole run and emptied at every entry to the title. Each part
// belongs to the screens that write it; lastKey, money and the two slime tables are shared by
// several.
#pragma once

#include "console/captured_block.h"
#include "console/key_queue.h"
#include "record/bet_combo.h"
#include "record/one_based.h"
#include "record/runner.h"
#include "record/slime.h"

namespace kw58::game {

// Kept: Money, stakes and payouts are single precision
// Every number is, as the game's arithmetic is.

// Set by the title and its menus; the race reads speed for its pace.
struct Settings {
  float speed = 0;  // 1..10, 1 the fastest
  float red = 0;    // 0..15, the background mix
  float green = 0;
  float blue = 0;
};

// The title's walking slime: its place, its step and the two frames it is drawn with. The
// game-over screen borrows demoFrameB when no game has filled the roster.
struct Demo {
  float demoX = 0;
  float demoY = 0;
  float demoStep = 0;  // +3 or -3
  console::CapturedBlock demoFrameA;
  console::CapturedBlock demoFrameB;
};

// The fifteen pairs (labels from the roster, odds and stakes from the odds board) and the
// cursor over them.
struct Betting {
  OneBased<betting::BetCombo, 15> combos;
  float cursor = 0;  // 1..15, a combos index
};

// The six runners and the rank the next one to finish receives.
struct Race {
  OneBased<race::Runner, 6> runners;
  float nextRank = 0;  // 1..7
};

struct GameState {
  console::KeyText lastKey;  // the last pollKey of the loop that runs now
  float money = 0;
  Settings settings;
  Demo demo;
  OneBased<roster::Slime, 10> roster;
  OneBased<roster::Bracket, 6> brackets;
  Betting betting;
  Race race;
};

inline constexpr float kStartMoney = 5000;

}  // namespace kw58::game
