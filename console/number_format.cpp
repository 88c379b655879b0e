// The two number forms: the standard form of printNumber and the "#"-field form of printUsing.
// Both work on single-precision values: the value is widened to double and its decimal
// expansion, cut to 16 significant digits, is rounded half up to the digits shown.
// The digits come from snprintf's "%.*e" and "%.0f", which are exact in the C libraries of both
// builds (the browser build's C++ library has no floating-point std::to_chars), so the native
// and the browser program print the same text for every value.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/limits.h"
#include "console/shift_jis.h"

namespace kw58::console {

namespace {

constexpr int kExpansionDigits = 16;  // digits of the double taken before rounding
constexpr int kStandardDigits = 7;    // significant digits of the standard form
constexpr int kStandardMaxPoint = 7;  // largest decimal exponent shown without "E"
constexpr int kStandardMinFraction = -7;
constexpr char kOverflowMark = '%';

// |v| = 0.digits x 10^point; digits has no leading zero (zero is "0" with point 1).
struct Decimal {
  std::string digits;
  int point = 1;
};

// The first `keep` significant digits of `magnitude` (finite, >= 0), rounded half up from the
// 16-digit expansion. Exactly `keep` digits come back, trailing zeros included.
Decimal roundedDigits(double magnitude, int keep) {
  if (magnitude == 0.0) return {std::string(static_cast<std::size_t>(keep), '0'), 1};
  char buffer[40];
  // d.ddddddddddddddde+XX
  const int length = std::snprintf(buffer, sizeof buffer, "%.*e", kExpansionDigits - 1, magnitude);
  const std::string_view text(buffer, static_cast<std::size_t>(length));
  const std::size_t e = text.find('e');
  Decimal decimal;
  decimal.digits.assign(1, text[0]);
  decimal.digits.append(text.substr(2, e - 2));
  // "e+XX" / "e-XX": strtol takes the sign itself.
  decimal.point = static_cast<int>(std::strtol(buffer + e + 1, nullptr, 10)) + 1;

  const auto kept = static_cast<std::size_t>(keep);
  if (kept < decimal.digits.size()) {
    const bool up = decimal.digits[kept] >= '5';
    decimal.digits.resize(kept);
    if (up) {
      std::size_t i = kept;
      while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
      if (i == 0) {
        // 9999999|5 carries into a new leading digit.
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.resize(kept);
        ++decimal.point;
      } else {
        ++decimal.digits[i - 1];
      }
    }
  }
  decimal.digits.resize(kept, '0');
  return decimal;
}

// "E+07", "E-08": the sign always, at least two digits.
std::string exponentText(int exponent) {
  std::string text = exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

// The exact digits of a whole, finite, non-negative double.
std::string wholeDigits(double whole) {
  // The largest float, 3.4e38, has 39 digits; a double up to 1.8e308 would need 309.
  char buffer[320];
  const int length = std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string standardMagnitude(double magnitude) {
  Decimal decimal = roundedDigits(magnitude, kStandardDigits);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  if (decimal.digits == "0") decimal.point = 1;
  const std::string& digits = decimal.digits;
  const int n = static_cast<int>(digits.size());
  const int p = decimal.point;
  if (p <= kStandardMaxPoint && p - n >= kStandardMinFraction) {
    if (p >= n) return digits + std::string(static_cast<std::size_t>(p - n), '0');
    if (p > 0) return digits.substr(0, static_cast<std::size_t>(p)) + '.' + digits.substr(p);
    return '.' + std::string(static_cast<std::size_t>(-p), '0') + digits;
  }
  std::string text(1, digits[0]);
  if (n > 1) text += '.' + digits.substr(1);
  return text + exponentText(p - 1);
}

std::string field(float value, int width) {
  const bool negative = value < 0.0f;
  // Not a number and the infinities fit no field: they take the overflow mark.
  if (std::isnan(value)) return "%NaN";
  if (std::isinf(value)) return negative ? "%-Inf" : "%Inf";
  const double magnitude = std::fabs(static_cast<double>(value));
  // Halves go away from zero.
  // Kept: The field form gives "-0" for a negative value that rounds to zero
  // The sign comes from the value, not from the rounded whole number.
  const std::string digits = wholeDigits(std::round(magnitude));
  const std::string sign = negative ? "-" : "";
  const int needed = static_cast<int>(digits.size() + sign.size());
  if (needed <= width) {
    return std::string(static_cast<std::size_t>(width - needed), ' ') + sign + digits;
  }
  if (needed <= width + static_cast<int>(kFieldSpill)) return kOverflowMark + sign + digits;
  // Too wide even for the spill: the field's worth of digits as a whole number times a power
  // of ten. A one-position field still shows one digit.
  const int keep = width > 1 ? width - 1 : 1;
  const Decimal decimal = roundedDigits(magnitude, keep);
  return std::string(1, kOverflowMark) + (negative ? '-' : ' ') + decimal.digits +
         exponentText(decimal.point - keep);
}

// Copies literal format bytes from `i` up to the next field mark (or the end); a double-width
// character goes as a pair, so a trail byte is never taken for a mark.
std::size_t copyLiteral(std::string_view format, std::size_t i, std::string& out) {
  while (i < format.size() && format[i] != kFieldMark) {
    const bool pair = isLeadByte(static_cast<std::uint8_t>(format[i])) && i + 1 < format.size();
    const std::size_t length = pair ? 2 : 1;
    out.append(format.substr(i, length));
    i += length;
  }
  return i;
}

}  // namespace

// Not a number gives " NaN" and the infinities " Inf" and "-Inf": the sign slot stays, so they
// take as many cells as a short number would.
std::string formatNumber(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0.0f ? "-Inf" : " Inf";
  // -0 counts as not below zero and prints as " 0".
  const char sign = value < 0.0f ? '-' : ' ';
  return sign + standardMagnitude(std::fabs(static_cast<double>(value)));
}

// One numeric field per call. Literal text after the field is copied up to a second field,
// where the output stops: one value fills one field. The other special characters of a field
// format are not used by the game and are copied as literal text.
std::string formatUsing(std::string_view format, float value) {
  std::string out;
  std::size_t i = copyLiteral(format, 0, out);
  if (i == format.size()) fail("formatUsing", "format has no # field");
  const std::size_t start = i;
  while (i < format.size() && format[i] == kFieldMark) ++i;
  out += field(value, static_cast<int>(i - start));
  copyLiteral(format, i, out);
  return out;
}

}  // namespace kw58::console
