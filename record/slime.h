// One roster entry and one bracket entry.
#pragma once

#include <string>

#include "console/captured_block.h"

namespace kw58::roster {

// Texts are Shift-JIS bytes, as the console writes them.
struct Slime {
  float number = 0;  // 1..10; 10 is labelled "NO.0" and chosen with the key "0"
  std::string label;
  std::string fullName;
  std::string halfName;
  std::string comment;
  console::CapturedBlock frameA;  // standing
  console::CapturedBlock frameB;  // stepping
};

struct Bracket {
  std::string halfName;
  console::CapturedBlock frameA;
  console::CapturedBlock frameB;
};

}  // namespace kw58::roster
