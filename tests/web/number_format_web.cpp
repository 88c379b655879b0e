// The number forms' table run in the browser build (under Node), against the same rows as the
// native tests: the browser build formats through another C library.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "console/console.h"
#include "tests/number_format_cases.h"

namespace {

int failed = 0;
int passed = 0;

// Counts and carries on after a mismatch, so one run lists every failing row. Nine significant
// digits are enough to tell any two floats apart in the message.
void check(const char* what, float value, const std::string& actual, const std::string& expected) {
  if (actual == expected) {
    ++passed;
    return;
  }
  ++failed;
  std::printf("FAIL %s %.9g: \"%s\", expected \"%s\"\n", what, static_cast<double>(value),
              actual.c_str(), expected.c_str());
}

}  // namespace

int main() {
  namespace cases = kw58::console::number_cases;
  using kw58::console::formatNumber;
  using kw58::console::formatUsing;
  for (const cases::Case& c : cases::kStandard) {
    check("formatNumber", c.value, formatNumber(c.value), c.expected);
  }
  for (const cases::Case& c : cases::kEightPositionField) {
    check("########", c.value, formatUsing("########", c.value), c.expected);
  }
  // Each row brings its own format, which also serves as the name in a failure message.
  for (const cases::FormatCase& c : cases::kFormats) {
    check(c.format, c.value, formatUsing(c.format, c.value), c.expected);
  }
  // The expected words are the game's own spelling, not the nan and inf that printf gives, so the
  // C library's text must not come through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  check("formatNumber", nan, formatNumber(nan), " NaN");
  check("formatNumber", -inf, formatNumber(-inf), "-Inf");
  check("########", inf, formatUsing("########", inf), "%Inf");
  std::printf("%d passed, %d failed\n", passed, failed);
  // The exit status carries the result to whatever started the program: 1 as soon as a single row
  // failed.
  return failed == 0 ? 0 : 1;
}
