// Reading an entry line as a number: full-width forms, spaces, sign, point, E/D exponent, &H and
// &O, empty gives 0.
#pragma once

#include <string_view>

namespace kw58::console {

struct ParsedEntry {
  enum class Outcome { Number, NotANumber, Overflow };
  Outcome outcome = Outcome::NotANumber;
  float value = 0.0f;
};

// `line` is the Shift-JIS bytes of the entry line.
ParsedEntry parseEntry(std::string_view line);

}  // namespace kw58::console
