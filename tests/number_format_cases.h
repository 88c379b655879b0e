// The number forms' table, shared by the native tests and the browser build's test program
// (tests/web/number_format_web.cpp), so both builds are held to the same digits.
#pragma once

#include <limits>
#include <string>

namespace kw58::console::number_cases {

struct Case {
  float value;
  const char* expected;
};

// formatNumber
inline const Case kStandard[] = {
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

// formatUsing("########", value)
inline const Case kEightPositionField[] = {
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

struct FormatCase {
  const char* format;
  float value;
  std::string expected;
};

// formatUsing(format, value)
inline const FormatCase kFormats[] = {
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

}  // namespace kw58::console::number_cases
