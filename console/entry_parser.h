// Reading an entry line as a number: full-width forms, spaces, sign, point, E/D exponent, &H and
// &O, empty gives 0.
#pragma once

#include <string>
#include <string_view>

namespace kw58::console {

struct ParsedEntry {
  enum class Outcome { Number, NotANumber, Overflow };
  Outcome outcome = Outcome::NotANumber;
  float value = 0.0f;
};

// `line` is the Shift-JIS bytes of the entry line. Any bytes of any length are accepted.
ParsedEntry parseEntry(std::string_view line);

// The entry line as the number reader sees it: each full-width form of an ASCII character
// becomes that character (except the full-width comma and closing double quote) and letters
// become upper case. Other bytes pass unchanged; a lone lead byte at the end stays as it is.
std::string normaliseEntry(std::string_view line);

}  // namespace kw58::console
