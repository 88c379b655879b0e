// The standard number form and the "#"-field form, on single-precision values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/number_format_cases.h"

namespace kw58::console {
namespace {

using number_cases::Case;

// Walks the table shared with the browser build, so a changed expectation there applies to both
// builds.
TEST(FormatNumber, StandardFormTable) {
  for (const Case& c : number_cases::kStandard) {
    // The expected text is part of the trace because to_string prints six decimals, and small
    // values such as 0.00000001 would all read 0.000000.
    SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " expected \"" + c.expected +
                 "\"");
    EXPECT_EQ(formatNumber(c.value), c.expected);
  }
}

// The first position is a blank or a minus, as for ordinary numbers. A NaN gets the blank even
// when negated, while infinity keeps its sign.
TEST(FormatNumber, NotANumberAndInfinitiesKeepTheSignSlot) {
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), " Inf");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-Inf");
}

TEST(FormatUsing, EightPositionFieldTable) {
  for (const Case& c : number_cases::kEightPositionField) {
    SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " expected \"" + c.expected +
                 "\"");
    EXPECT_EQ(formatUsing("########", c.value), c.expected);
  }
}

TEST(FormatUsing, LiteralTextAroundTheField) {
  for (const number_cases::FormatCase& c : number_cases::kFormats) {
    SCOPED_TRACE(std::string("format \"") + c.format + "\" value " + std::to_string(c.value));
    EXPECT_EQ(formatUsing(c.format, c.value), c.expected);
  }
}

// Three double-width characters make 6 bytes, " = " adds 3 and the field 8, together 17. Bytes
// equal screen cells here.
TEST(FormatUsing, WealthLineIsSeventeenCells) {
  EXPECT_EQ(formatUsing("\x8f\x8a\x8e\x9d\x8b\xe0 = ########", 5000).size(),
            17u);  // 所持金 = ########
}

// These values are marked with % and are not padded to the field's width. The blank sign position
// is dropped, but a minus stays, and literal text before the field is kept.
TEST(FormatUsing, NotANumberAndInfinitiesOverflowTheField) {
  EXPECT_EQ(formatUsing("########", std::numeric_limits<float>::quiet_NaN()), "%NaN");
  EXPECT_EQ(formatUsing("########", std::numeric_limits<float>::infinity()), "%Inf");
  EXPECT_EQ(formatUsing("a ########", -std::numeric_limits<float>::infinity()), "a %-Inf");
}

// The widest text of a field bounds every value's, and the widest values reach it: the money
// box is blanked that far, so a bound too small leaves digits and one too large blanks others.
TEST(FormatUsing, WidestTextBoundsEveryValue) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (int width = 1; width <= 12; ++width) {
    const std::string format = "ab " + std::string(static_cast<std::size_t>(width), '#') + " c";
    SCOPED_TRACE(format);
    const std::size_t widest = widestUsing(format);
    std::size_t reached = 0;
    // Around every power of ten, where one more digit overflows the field or its spill, and
    // the extremes of single precision.
    std::vector<float> values = {
        0, -0.4f, kMax, -kMax, kInf, -kInf, std::numeric_limits<float>::quiet_NaN(), 1e-30f};
    for (int exponent = 0; exponent <= 38; ++exponent) {
      const float power = std::pow(10.0f, static_cast<float>(exponent));
      for (const float v : {power, power - 1, power * 9.5f, -power, -(power - 1), -power * 9.5f}) {
        values.push_back(v);
      }
    }
    for (const float v : values) {
      const std::size_t size = formatUsing(format, v).size();
      EXPECT_LE(size, widest) << "value " << v << ": \"" << formatUsing(format, v) << '"';
      reached = std::max(reached, size);
    }
    EXPECT_EQ(reached, widest) << "no value is as wide as the bound";
  }
  // Shift-JIS literals count a cell a byte: 所持金 = ######## runs to "所持金 = %999999999999".
  EXPECT_EQ(widestUsing("\x8f\x8a\x8e\x9d\x8b\xe0 = ########"), 22u);
}

// With no # there is nowhere to put the value, so the call throws instead of returning the text
// alone.
TEST(FormatUsing, FormatWithoutAFieldIsAFault) {
  EXPECT_THROW(formatUsing("no field", 1), ConsoleFault);
  EXPECT_THROW(formatUsing("", 1), ConsoleFault);
}

}  // namespace
}  // namespace kw58::console
