// What the two number forms must produce for any single-precision bit pattern: the shape of the
// text, the sign, and a value that reads back (through strtod and printf, not the code under
// test) within the rounding the form allows.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/fuzz_input.h"

namespace kw58::fuzz {

namespace format_check {

inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// |read - exact| within half a unit of the last of `digits` significant digits (relative). The
// forms first cut the expansion to 16 digits and then round again, so half a unit of the 16th
// digit may come on top: 1.0358278206684546e34 to 15 digits is 103582782066846, not ...845.
// Reading the text back as a double rounds once more.
inline bool closeEnough(double read, double exact, int digits) {
  if (exact == 0.0) return read == 0.0;
  const double allowed = 0.5 * std::pow(10.0, 1 - digits) + 0.5e-15 + 4 * DBL_EPSILON;
  return std::fabs(read - exact) <= allowed * std::fabs(exact);
}

// The magnitude's first `keep` significant digits as the forms take them: printf's 16-digit
// expansion, then half up on the next digit. `point` places the decimal point as in
// 0.digits x 10^point.
struct Digits {
  std::string digits;
  int point = 1;
};
inline Digits sixteenThenRound(double magnitude, std::size_t keep) {
  if (magnitude == 0.0) return {std::string(keep, '0'), 1};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15e", magnitude);  // d.ddddddddddddddde+XX
  const std::string text = buffer;
  std::string all = text.substr(0, 1) + text.substr(2, 15);
  Digits out{all.substr(0, std::min(keep, all.size())), std::atoi(text.c_str() + 18) + 1};
  if (keep < all.size() && all[keep] >= '5') {
    std::size_t i = keep;
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    if (i == 0) {
      out.digits.insert(out.digits.begin(), '1');
      out.digits.pop_back();
      ++out.point;
    } else {
      ++out.digits[i - 1];
    }
  }
  out.digits.resize(keep, '0');
  return out;
}

// The exponent as the forms write it: E, a sign, at least two digits.
inline std::string exponentPart(int exponent) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return buffer;
}

// The standard form of a finite value, written out from the rule.
inline std::string expectedStandard(float value) {
  Digits d = sixteenThenRound(std::fabs(static_cast<double>(value)), 7);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.point = 1;
  const int n = static_cast<int>(d.digits.size());
  const int p = d.point;
  std::string out = value < 0.0f ? "-" : " ";
  if (p <= 7 && p - n >= -7) {
    if (p >= n) return out + d.digits + std::string(static_cast<std::size_t>(p - n), '0');
    if (p > 0) {
      return out + d.digits.substr(0, static_cast<std::size_t>(p)) + "." +
             d.digits.substr(static_cast<std::size_t>(p));
    }
    return out + "." + std::string(static_cast<std::size_t>(-p), '0') + d.digits;
  }
  out += d.digits.substr(0, 1);
  if (n > 1) out += "." + d.digits.substr(1);
  return out + exponentPart(p - 1);
}

// The standard form's magnitude: "1200", "12.5", ".05" or "1.234568E+07". Empty when well
// formed, otherwise what is wrong.
inline std::string checkMagnitude(std::string_view text, double magnitude) {
  const std::size_t e = text.find('E');
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  if ((!whole.empty() && !allDigits(whole)) || (!fraction.empty() && !allDigits(fraction))) {
    return "not digits";
  }
  if (whole.empty() && fraction.empty()) return "no digits";
  if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) {
    return "a point with no digits or a trailing zero after it";
  }
  if (whole.size() > 1 && whole[0] == '0') return "a leading zero";
  if (whole == "0" && !fraction.empty()) return "a 0 before the point";
  std::string significant = std::string(whole) + std::string(fraction);
  while (significant.size() > 1 && significant[0] == '0') significant.erase(0, 1);
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  if (significant.size() > 7) return "more than 7 significant digits";
  if (e != std::string_view::npos) {
    const std::string_view exponent = text.substr(e + 1);
    if (whole.size() != 1 || whole == "0") return "exponent form without one leading digit";
    if (exponent.size() != 3 || (exponent[0] != '+' && exponent[0] != '-') ||
        !allDigits(exponent.substr(1))) {
      return "exponent not a sign and two digits";
    }
  } else if (whole.size() > 7 || (whole.empty() && fraction.size() > 7)) {
    return "fixed form wider than 7 digits";
  }
  const double read = std::strtod(std::string(text).c_str(), nullptr);
  if (!closeEnough(read, magnitude, 7)) return "reads back as " + std::to_string(read);
  return {};
}

// round(|v|) with halves away from zero, as exact decimal digits (printf's, not to_chars').
inline std::string roundedWholeDigits(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  // Adding 0.5 is exact below 2^52, and every float from 2^23 up is already whole.
  const double whole = magnitude < 8388608.0 ? std::floor(magnitude + 0.5) : magnitude;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

// The field part of formatUsing's output for a field of `width` marks.
inline std::string checkField(std::string_view field, float value, int width) {
  const bool negative = value < 0.0f;
  if (std::isnan(value) || std::isinf(value)) {
    if (field.empty() || field[0] != '%') return "not a number or infinity without a leading %";
    return {};
  }
  const std::string digits = roundedWholeDigits(value);
  const std::string sign = negative ? "-" : "";
  const std::size_t needed = digits.size() + sign.size();
  const auto w = static_cast<std::size_t>(width);
  if (needed <= w) {
    const std::string expected = std::string(w - needed, ' ') + sign + digits;
    if (field != expected) return "expected \"" + expected + "\"";
    return {};
  }
  if (needed <= w + 4) {
    const std::string expected = "%" + sign + digits;
    if (field != expected) return "expected \"" + expected + "\"";
    return {};
  }
  // "%", a space or "-", the significant digits, "E", a sign, two digits.
  const std::size_t keep = width > 1 ? w - 1 : 1;
  if (field.size() != 2 + keep + 4) return "exponent form of the wrong length";
  if (field[0] != '%' || field[1] != (negative ? '-' : ' ')) return "exponent form's % or sign";
  const std::string_view mantissa = field.substr(2, keep);
  if (!allDigits(mantissa) || mantissa[0] == '0') return "exponent form's digits";
  const std::string_view exponent = field.substr(2 + keep);
  if (exponent[0] != 'E' || (exponent[1] != '+' && exponent[1] != '-') ||
      !allDigits(exponent.substr(2))) {
    return "exponent form's exponent";
  }
  const double read = std::strtod((std::string(mantissa) + std::string(exponent)).c_str(), nullptr);
  if (!closeEnough(read, std::fabs(static_cast<double>(value)), static_cast<int>(keep))) {
    return "exponent form reads back as " + std::to_string(read);
  }
  const Digits d = sixteenThenRound(std::fabs(static_cast<double>(value)), keep);
  const std::string expected = std::string("%") + (negative ? '-' : ' ') + d.digits +
                               exponentPart(d.point - static_cast<int>(keep));
  if (field != expected) return "the rule gives \"" + expected + "\"";
  return {};
}

// Literal texts a format may carry around its field: the game's own and a few awkward ones
// (a double-width character whose trail byte is '#' in ASCII would be 81 23, which is no
// character; the pair 81 94 is ＃ and must stay literal).
// clang-format off
inline constexpr std::string_view kPrefixes[] = {
    "",
    "\x8f\x8a\x8e\x9d\x8b\xe0 = ",   // 所持金 = 
    "\x8f\x8a\x8e\x9d\x8b\xe0 ",     // 所持金 
    "\x95\xa5\x96\xdf\x8b\xe0  ",    // 払戻金  
    "\x8f\x8a\x8e\x9d\x8b\xe0  ",    // 所持金  
    "\x81\x94",                      // ＃
    "x ",                            // x
};
inline constexpr std::string_view kSuffixes[] = {
    "",
    " ",                             // a space
    "\x89\x7e",                      // 円
};
// clang-format on

}  // namespace format_check

// Empty when formatNumber and formatUsing behave for the value and format the input picks.
inline std::string checkNumberFormat(std::string_view data) {
  namespace fc = format_check;
  FuzzInput input(data);
  const float value = input.floatBits();
  const std::string where = "value " + describeFloat(value) + ": ";

  const std::string standard = console::formatNumber(value);
  if (standard.empty() || (standard[0] != ' ' && standard[0] != '-')) {
    return where + "formatNumber \"" + standard + "\" starts with neither a space nor -";
  }
  if (std::isnan(value)) {
    if (standard != " NaN") return where + "formatNumber \"" + standard + "\"";
  } else if (std::isinf(value)) {
    if (standard != (value < 0.0f ? "-Inf" : " Inf")) {
      return where + "formatNumber \"" + standard + "\"";
    }
  } else {
    if ((standard[0] == '-') != (value < 0.0f)) return where + "formatNumber's sign";
    if (standard.size() > 13) return where + "formatNumber \"" + standard + "\" is too long";
    const std::string problem =
        fc::checkMagnitude(std::string_view(standard).substr(1), std::fabs(double{value}));
    if (!problem.empty()) return where + "formatNumber \"" + standard + "\": " + problem;
    const std::string expected = fc::expectedStandard(value);
    if (standard != expected) {
      return where + "formatNumber \"" + standard + "\", the rule gives \"" + expected + "\"";
    }
  }

  const std::string plain = console::formatUsing("########", value);
  if (plain.size() != 8 && plain[0] != '%') {
    return where + "formatUsing(\"########\") \"" + plain + "\" is not 8 wide and has no %";
  }

  const std::string_view prefix = fc::kPrefixes[input.byte() % std::size(fc::kPrefixes)];
  const std::string_view suffix = fc::kSuffixes[input.byte() % std::size(fc::kSuffixes)];
  const int width = input.inRange(1, 24);
  const std::string format =
      std::string(prefix) + std::string(static_cast<std::size_t>(width), '#') + std::string(suffix);
  const std::string out = console::formatUsing(format, value);
  const std::string described =
      where + "formatUsing(" + describeBytes(format) + ") " + describeBytes(out) + ": ";
  if (out.size() < prefix.size() + suffix.size() || out.compare(0, prefix.size(), prefix) != 0 ||
      out.compare(out.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return described + "literal text not copied around the field";
  }
  const std::string_view field =
      std::string_view(out).substr(prefix.size(), out.size() - prefix.size() - suffix.size());
  const std::string problem = fc::checkField(field, value, width);
  if (!problem.empty()) return described + problem;

  // A format of any bytes either formats or is refused as the caller's error; nothing else.
  const std::string_view anyFormat = input.rest();
  try {
    (void)console::formatUsing(anyFormat, value);
  } catch (const console::ConsoleFault&) {
    if (anyFormat.find('#') == std::string_view::npos) return {};
    // A '#' that is a trail byte is no field; any other '#' is one.
    bool field = false;
    for (std::size_t i = 0; i < anyFormat.size(); ++i) {
      const auto byte = static_cast<std::uint8_t>(anyFormat[i]);
      if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
        ++i;
      } else if (anyFormat[i] == '#') {
        field = true;
        break;
      }
    }
    if (field) return where + "formatUsing refused " + describeBytes(anyFormat);
  }
  return {};
}

}  // namespace kw58::fuzz
