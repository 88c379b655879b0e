// One pair of brackets that can be backed.
#pragma once

#include <string>

namespace kw58::betting {

struct BetCombo {
  std::string label;  // "1 - 2" .. "5 - 6"
  float odds = 0;     // 3..22 once drawn
  float stake = 0;    // 0 = not bought
};

inline constexpr int kComboCount = 15;

// The index 1..15 of the pair with lower bracket a and higher bracket b (1 <= a < b <= 6).
int comboIndex(int a, int b);

}  // namespace kw58::betting
