#include "record/combo_table.h"

#include <stdexcept>
#include <string>

namespace kw58::betting {

// Ordered by lower bracket, then higher bracket: index order is also the order of the odds
// draws and of the bet summary.
// clang-format off
const std::array<ComboPair, kComboCount> kComboPairs = {{
    {1, 2, "1 - 2"},  // index 1
    {1, 3, "1 - 3"},  // index 2
    {1, 4, "1 - 4"},  // index 3
    {1, 5, "1 - 5"},  // index 4
    {1, 6, "1 - 6"},  // index 5
    {2, 3, "2 - 3"},  // index 6
    {2, 4, "2 - 4"},  // index 7
    {2, 5, "2 - 5"},  // index 8
    {2, 6, "2 - 6"},  // index 9
    {3, 4, "3 - 4"},  // index 10
    {3, 5, "3 - 5"},  // index 11
    {3, 6, "3 - 6"},  // index 12
    {4, 5, "4 - 5"},  // index 13
    {4, 6, "4 - 6"},  // index 14
    {5, 6, "5 - 6"},  // index 15
}};
// clang-format on

const ComboPair& comboPair(int index) {
  if (index < 1 || index > kComboCount) {
    throw std::out_of_range("combo index " + std::to_string(index) + " outside 1..15");
  }
  return kComboPairs[static_cast<std::size_t>(index - 1)];
}

int comboIndex(int a, int b) {
  for (std::size_t i = 0; i < kComboPairs.size(); ++i) {
    if (kComboPairs[i].lower == a && kComboPairs[i].higher == b) return static_cast<int>(i) + 1;
  }
  throw std::out_of_range("no bracket pair " + std::to_string(a) + " - " + std::to_string(b));
}

}  // namespace kw58::betting
