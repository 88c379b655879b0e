// The fifteen bracket pairs behind the indices of Betting::combos, the same in every game.
#pragma once

#include <array>
#include <string_view>

#include "record/bet_combo.h"

namespace kw58::betting {

struct ComboPair {
  int lower;               // bracket 1..5
  int higher;              // bracket lower + 1 .. 6
  std::string_view label;  // as shown on every screen
};

// Row i holds the pair of combo index i + 1.
extern const std::array<ComboPair, kComboCount> kComboPairs;

// The pair behind combo index 1..15.
const ComboPair& comboPair(int index);

}  // namespace kw58::betting
