// The standard number form and the "#"-field form, on single-precision values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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

// With no # there is nowhere to put the value, so the call throws instead of returning the text
// alone.
TEST(FormatUsing, FormatWithoutAFieldIsAFault) {
  EXPECT_THROW(formatUsing("no field", 1), ConsoleFault);
  EXPECT_THROW(formatUsing("", 1), ConsoleFault);
}

}  // namespace
}  // namespace kw58::console
