// What the entry-line reader must do with any bytes at all, checked against a reading of the line
// written here from scratch: full-width forms and spaces folded by a table of their own, a plain
// grammar for the number, and the C library's correctly rounded strtof for the value.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/entry_parser.h"
#include "fuzz/fuzz_input.h"

namespace kw58::fuzz {

namespace entry_check {

// The full-width characters that can take part in a number, as Shift-JIS pairs. Digits and
// letters lie in runs: ０ is 82 4F, Ａ is 82 60, ａ is 82 81.
struct WideSymbol {
  std::uint16_t code;
  char ascii;
};
// clang-format off
inline constexpr WideSymbol kWideSymbols[] = {
    {0x8140, ' '},  // full-width space
    {0x817B, '+'},  // ＋
    {0x817C, '-'},  // －
    {0x8144, '.'},  // ．
    {0x8195, '&'},  // ＆
};
// clang-format on

inline bool isLead(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

inline char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The line with the full-width forms above made ASCII and letters made upper case. Any other
// double-width character becomes a 0x01 byte, which no number contains.
inline std::string fold(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (!isLead(byte) || i + 1 == line.size()) {
      out += upper(line[i]);
      continue;
    }
    const auto code = static_cast<std::uint16_t>(byte << 8 | static_cast<std::uint8_t>(line[++i]));
    char ascii = '\x01';
    if (code >= 0x824F && code <= 0x8258) ascii = static_cast<char>('0' + (code - 0x824F));
    if (code >= 0x8260 && code <= 0x8279) ascii = static_cast<char>('A' + (code - 0x8260));
    if (code >= 0x8281 && code <= 0x829A) ascii = static_cast<char>('A' + (code - 0x8281));
    for (const WideSymbol& symbol : kWideSymbols) {
      if (symbol.code == code) ascii = symbol.ascii;
    }
    out += ascii;
  }
  return out;
}

inline std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

inline bool isDecimal(char c) {
  return c >= '0' && c <= '9';
}

inline std::size_t countWhile(std::string_view text, std::size_t i, bool (*accept)(char)) {
  std::size_t n = 0;
  while (i + n < text.size() && accept(text[i + n])) ++n;
  return n;
}

// [+-] digits [. digits] [(E|D) [+-] digits], at least one digit before the exponent; the text
// strtof should read (D spelled E), or nothing when `text` is not such a number.
inline bool plainDecimal(std::string_view text, std::string& forStrtof) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t whole = countWhile(text, i, isDecimal);
  i += whole;
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    fraction = countWhile(text, i + 1, isDecimal);
    i += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  forStrtof = std::string(text.substr(0, i));
  if (i < text.size() && (text[i] == 'E' || text[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digits = countWhile(text, j, isDecimal);
    if (digits == 0) return false;
    forStrtof += 'E';
    forStrtof += text.substr(i + 1, j + digits - i - 1);
    i = j + digits;
  }
  return i == text.size();
}

inline bool isHexDigit(char c) {
  return isDecimal(c) || (c >= 'A' && c <= 'F');
}
inline bool isOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// [+-] &H hex digits or [+-] &O octal digits, as a C hexadecimal floating literal ("-0x1F"),
// whose strtof is the nearest single-precision value; octal digits are regrouped as hex.
inline bool radixNumber(std::string_view text, std::string& forStrtof) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
  if (text.substr(i, 2) == "&H") {
    const std::size_t digits = countWhile(text, i + 2, isHexDigit);
    if (digits == 0 || i + 2 + digits != text.size()) return false;
    forStrtof = (negative ? "-0x" : "0x") + std::string(text.substr(i + 2));
    return true;
  }
  if (text.substr(i, 2) == "&O") {
    const std::size_t digits = countWhile(text, i + 2, isOctalDigit);
    if (digits == 0 || i + 2 + digits != text.size()) return false;
    std::string bits;
    for (const char c : text.substr(i + 2)) {
      const int value = c - '0';
      for (int bit = 2; bit >= 0; --bit) bits += ((value >> bit) & 1) != 0 ? '1' : '0';
    }
    while (bits.size() % 4 != 0) bits.insert(bits.begin(), '0');
    static const char kHex[] = "0123456789ABCDEF";
    forStrtof = negative ? "-0x" : "0x";
    for (std::size_t k = 0; k < bits.size(); k += 4) {
      int nibble = 0;
      for (std::size_t b = 0; b < 4; ++b) nibble = nibble * 2 + (bits[k + b] - '0');
      forStrtof += kHex[nibble];
    }
    return true;
  }
  return false;
}

inline const char* outcomeName(console::ParsedEntry::Outcome outcome) {
  switch (outcome) {
    case console::ParsedEntry::Outcome::Number:
      return "Number";
    case console::ParsedEntry::Outcome::NotANumber:
      return "NotANumber";
    case console::ParsedEntry::Outcome::Overflow:
      return "Overflow";
  }
  return "?";
}

}  // namespace entry_check

// Empty when parseEntry reads `line` as the independent reading does; otherwise what differs.
inline std::string checkEntryParser(std::string_view line) {
  using console::ParsedEntry;
  namespace ec = entry_check;
  const ParsedEntry parsed = console::parseEntry(line);
  const std::string folded = ec::fold(line);
  const std::string_view text = ec::trimSpaces(folded);

  ParsedEntry expected{ParsedEntry::Outcome::NotANumber, 0.0f};
  std::string forStrtof;
  if (text.empty()) {
    expected = {ParsedEntry::Outcome::Number, 0.0f};
  } else if (ec::plainDecimal(text, forStrtof) || ec::radixNumber(text, forStrtof)) {
    const float value = std::strtof(forStrtof.c_str(), nullptr);
    expected = std::isinf(value) ? ParsedEntry{ParsedEntry::Outcome::Overflow, 0.0f}
                                 : ParsedEntry{ParsedEntry::Outcome::Number, value};
  }

  const std::string where = "entry " + describeBytes(line) + ": ";
  if (parsed.outcome != expected.outcome) {
    return where + "read as " + ec::outcomeName(parsed.outcome) + ", expected " +
           ec::outcomeName(expected.outcome) + " (strtof text " + describeBytes(forStrtof) + ")";
  }
  if (parsed.outcome != ParsedEntry::Outcome::Number) return {};
  if (!std::isfinite(parsed.value)) return where + "a number that is not finite";
  // -0 and 0 are the same amount to the game.
  const bool same = parsed.value == 0.0f ? expected.value == 0.0f
                                         : floatToBits(parsed.value) == floatToBits(expected.value);
  if (!same) {
    return where + "value " + describeFloat(parsed.value) + ", strtof of " +
           describeBytes(forStrtof) + " gives " + describeFloat(expected.value);
  }
  return {};
}

}  // namespace kw58::fuzz
