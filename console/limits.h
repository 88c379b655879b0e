// Range checks for console calls. A call outside the limits is the caller's programming error:
// it throws ConsoleFault with a message naming the operation and the bad value. The checks are
// inline and the throwing half is out of line, so a passing check costs two compares.
#pragma once

#include <string_view>

#include "console/screen_model.h"

namespace kw58::console {

// Throws ConsoleFault("<operation>: <what> <value> outside <low>..<high>"). A value of
// Coord::kOutOfRange (a huge or non-finite coordinate) is named as such.
[[noreturn]] void failRange(std::string_view operation, std::string_view what, int value, int low,
                            int high);

// Throws ConsoleFault("<operation>: <detail>").
[[noreturn]] void fail(std::string_view operation, std::string_view detail);

inline void checkRange(std::string_view operation, std::string_view what, int value, int low,
                       int high) {
  if (value < low || value > high) [[unlikely]]
    failRange(operation, what, value, low, high);
}

inline void checkX(std::string_view operation, int x) {
  checkRange(operation, "x", x, 0, kScreenWidth - 1);
}
inline void checkY(std::string_view operation, int y) {
  checkRange(operation, "y", y, 0, kScreenHeight - 1);
}

}  // namespace kw58::console
