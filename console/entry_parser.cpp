#include "console/entry_parser.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/full_width_forms.h"
#include "console/shift_jis.h"

namespace kw58::console {
namespace {

// Single precision holds whole numbers below 2^128; its mantissa keeps 24 significant bits.
constexpr int kFloatMaxExponent = 128;
constexpr int kFloatMantissaBits = 24;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int digitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < radix ? value : -1;
}

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

ParsedEntry number(float value) {
  // "-0" reads as plain 0: the game never distinguishes the two and neither should a caller.
  if (value == 0.0f) value = 0.0f;
  return {ParsedEntry::Outcome::Number, value};
}

constexpr ParsedEntry kNotANumber{ParsedEntry::Outcome::NotANumber, 0.0f};
constexpr ParsedEntry kOverflow{ParsedEntry::Outcome::Overflow, 0.0f};

// A whole number written in base 2^bitsPerDigit, rounded to the nearest single-precision value
// (ties to even); overflow when it is 2^128 or more after rounding.
ParsedEntry wholeNumber(std::string_view digits, int radix, int bitsPerDigit) {
  std::vector<bool> bits;  // most significant first, leading zeros dropped
  for (char c : digits) {
    const int value = digitValue(c, radix);
    for (int bit = bitsPerDigit - 1; bit >= 0; --bit) {
      const bool set = ((value >> bit) & 1) != 0;
      if (set || !bits.empty()) bits.push_back(set);
    }
    if (static_cast<int>(bits.size()) > kFloatMaxExponent) return kOverflow;
  }
  const int length = static_cast<int>(bits.size());
  const int kept = length < kFloatMantissaBits ? length : kFloatMantissaBits;
  std::uint32_t mantissa = 0;
  for (int i = 0; i < kept; ++i) mantissa = (mantissa << 1) | (bits[i] ? 1u : 0u);
  if (kept < length && bits[kept]) {
    bool sticky = false;
    for (int i = kept + 1; i < length; ++i) sticky = sticky || bits[i];
    if (sticky || (mantissa & 1u) != 0) ++mantissa;
  }
  const double value = std::ldexp(static_cast<double>(mantissa), length - kept);
  if (value >= std::ldexp(1.0, kFloatMaxExponent)) return kOverflow;
  return number(static_cast<float>(value));
}

// A cursor over the normalised line.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  std::string_view takeWhile(bool (*accept)(char, int), int radix) {
    const std::size_t start = pos_;
    while (!atEnd() && accept(text_[pos_], radix)) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool isRadixDigit(char c, int radix) {
  return digitValue(c, radix) >= 0;
}
bool isDecimalDigit(char c, int /*radix*/) {
  return isDigit(c);
}

// Digits with an optional point (at least one digit), then an optional E or D exponent with its
// own sign and at least one digit. The text handed to strtof is exactly what was read, with D
// spelled E, so the value is strtof's correctly rounded one.
ParsedEntry decimalNumber(Reader& reader, bool negative) {
  std::string text = negative ? "-" : "";
  const std::string_view whole = reader.takeWhile(isDecimalDigit, 10);
  text += whole;
  std::string_view fraction;
  if (reader.take('.')) {
    fraction = reader.takeWhile(isDecimalDigit, 10);
    text += '.';
    text += fraction;
  }
  if (whole.empty() && fraction.empty()) return kNotANumber;
  if (reader.take('E') || reader.take('D')) {
    text += 'E';
    if (reader.take('+')) {
      text += '+';
    } else if (reader.take('-')) {
      text += '-';
    }
    const std::string_view exponent = reader.takeWhile(isDecimalDigit, 10);
    if (exponent.empty()) return kNotANumber;
    text += exponent;
  }
  errno = 0;
  const float value = std::strtof(text.c_str(), nullptr);
  // strtof saturates to infinity only on overflow; an underflow gives 0 or a tiny value, which
  // is the nearest single-precision number and is kept.
  if (std::isinf(value)) return kOverflow;
  return number(value);
}

}  // namespace

std::string normaliseEntry(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (isLeadByte(byte) && i + 1 < line.size()) {
      const auto trail = static_cast<std::uint8_t>(line[i + 1]);
      const char ascii = fullWidthToAscii(static_cast<std::uint16_t>(byte << 8 | trail));
      if (ascii != 0) {
        out += upper(ascii);
      } else {
        out += line.substr(i, 2);
      }
      ++i;
      continue;
    }
    out += upper(line[i]);
  }
  return out;
}

ParsedEntry parseEntry(std::string_view line) {
  const std::string normalised = normaliseEntry(line);
  Reader reader(normalised);
  reader.skipSpaces();
  if (reader.atEnd()) return number(0.0f);

  bool negative = false;
  if (reader.take('-')) {
    negative = true;
  } else {
    reader.take('+');
  }

  ParsedEntry parsed;
  if (reader.take('&')) {
    int radix = 0;
    int bitsPerDigit = 0;
    if (reader.take('H')) {
      radix = 16;
      bitsPerDigit = 4;
    } else if (reader.take('O')) {
      radix = 8;
      bitsPerDigit = 3;
    } else {
      return kNotANumber;
    }
    const std::string_view digits = reader.takeWhile(isRadixDigit, radix);
    if (digits.empty()) return kNotANumber;
    parsed = wholeNumber(digits, radix, bitsPerDigit);
    if (negative && parsed.outcome == ParsedEntry::Outcome::Number) parsed = number(-parsed.value);
  } else {
    parsed = decimalNumber(reader, negative);
  }
  if (parsed.outcome == ParsedEntry::Outcome::NotANumber) return parsed;

  // Text after the number makes the whole entry unreadable, even when the number itself was
  // too large: the player has to type it again either way, and the plain message fits better.
  reader.skipSpaces();
  if (!reader.atEnd()) return kNotANumber;
  return parsed;
}

}  // namespace kw58::console
