#include "console/limits.h"

#include <string>

#include "console/console.h"

namespace kw58::console {

void fail(std::string_view operation, std::string_view detail) {
  std::string message(operation);
  message += ": ";
  message += detail;
  throw ConsoleFault(message);
}

void failRange(std::string_view operation, std::string_view what, int value, int low, int high) {
  std::string detail(what);
  // The coordinate was rounded from a value too large (or not a number) to keep as an int.
  detail += value == Coord::kOutOfRange ? std::string(" (huge or not a number)")
                                        : " " + std::to_string(value);
  detail += " outside " + std::to_string(low) + ".." + std::to_string(high);
  fail(operation, detail);
}

}  // namespace kw58::console
