// The standard number form and the "#"-field form, on single-precision values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/console.h"

namespace kw58::console {
namespace {

struct Case {
  float value;
  const char* expected;
};

TEST(FormatNumber, StandardFormTable) {
  const Case cases[] = {
      {5000, " 5000"},
      {-3, "-3"},
      {0, " 0"},
      {0.5f, " .5"},
      {2200, " 2200"},
      {1200, " 1200"},
      {12.5f, " 12.5"},
      {0.05f, " .05"},
      {9999999, " 9999999"},
      {10000000, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {1234567.5f, " 1234568"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      // Seven digits after the point only when the digits fit: 1.2E-07 needs eight.
      {0.00000012f, " 1.2E-07"},
      {-0.5f, "-.5"},
      {-12345678, "-1.234568E+07"},
      // The float nearest 0.1 is 0.100000001...; sixteen digits then seven round it back.
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {123456789.0f, " 1.234568E+08"},
      {99999999.0f, " 1E+08"},
      {99999992.0f, " 9.999999E+07"},
      {1000000, " 1000000"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {-0.0f, " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " expected \"" + c.expected +
                 "\"");
    EXPECT_EQ(formatNumber(c.value), c.expected);
  }
}

TEST(FormatNumber, NotANumberAndInfinitiesKeepTheSignSlot) {
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::quiet_NaN()), " NaN");
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), " Inf");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-Inf");
}

TEST(FormatUsing, EightPositionFieldTable) {
  const Case cases[] = {
      {5000, "    5000"},
      {0, "       0"},
      {12.5f, "      13"},
      {0.5f, "       1"},
      {0.4f, "       0"},
      {2.5f, "       3"},
      {-50, "     -50"},
      {-12.5f, "     -13"},
      {12345678, "12345678"},
      {-1234567, "-1234567"},
      {100000000, "%100000000"},
      {-12345678, "%-12345678"},
      // Stored as single precision first.
      {123456789.0f, "%123456792"},
      {999999995904.0f, "%999999995904"},
      // Beyond four extra positions: seven digits times a power of ten.
      {1.0e13f, "% 1000000E+07"},
      {-1.0e12f, "%-1000000E+06"},
      {1234567890123.0f, "% 1234568E+06"},
      {std::numeric_limits<float>::max(), "% 3402823E+32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value ") + std::to_string(c.value) + " expected \"" + c.expected +
                 "\"");
    EXPECT_EQ(formatUsing("########", c.value), c.expected);
  }
}

TEST(FormatUsing, LiteralTextAroundTheField) {
  struct FormatCase {
    const char* format;
    float value;
    std::string expected;
  };
  const FormatCase cases[] = {
      {"\x8f\x8a\x8e\x9d\x8b\xe0 = ########", 5000,      // 所持金 = ########
       "\x8f\x8a\x8e\x9d\x8b\xe0 =     5000"},           // 所持金 =     5000
      {"\x8f\x8a\x8e\x9d\x8b\xe0 ########", 120,         // 所持金 ########
       "\x8f\x8a\x8e\x9d\x8b\xe0      120"},             // 所持金      120
      {"\x95\xa5\x96\xdf\x8b\xe0  ########", 0,          // 払戻金  ########
       "\x95\xa5\x96\xdf\x8b\xe0         0"},            // 払戻金         0
      {"\x8f\x8a\x8e\x9d\x8b\xe0  ########", 100000000,  // 所持金  ########
       "\x8f\x8a\x8e\x9d\x8b\xe0  %100000000"},          // 所持金  %100000000
      {"##", 5, " 5"},
      {"#", 7, "7"},
      {"#", 12345, "%12345"},
      {"#", 123456, "% 1E+05"},
      {"## yen", 5, " 5 yen"},
      {"[####]", -7, "[  -7]"},
      // One value fills one field: the output stops at a second field.
      {"## ## end", 5, " 5 "},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string("format \"") + c.format + "\" value " + std::to_string(c.value));
    EXPECT_EQ(formatUsing(c.format, c.value), c.expected);
  }
}

TEST(FormatUsing, WealthLineIsSeventeenCells) {
  EXPECT_EQ(formatUsing("\x8f\x8a\x8e\x9d\x8b\xe0 = ########", 5000).size(),
            17u);  // 所持金 = ########
}

TEST(FormatUsing, NotANumberAndInfinitiesOverflowTheField) {
  EXPECT_EQ(formatUsing("########", std::numeric_limits<float>::quiet_NaN()), "%NaN");
  EXPECT_EQ(formatUsing("########", std::numeric_limits<float>::infinity()), "%Inf");
  EXPECT_EQ(formatUsing("a ########", -std::numeric_limits<float>::infinity()), "a %-Inf");
}

TEST(FormatUsing, FormatWithoutAFieldIsAFault) {
  EXPECT_THROW(formatUsing("no field", 1), ConsoleFault);
  EXPECT_THROW(formatUsing("", 1), ConsoleFault);
}

}  // namespace
}  // namespace kw58::console
