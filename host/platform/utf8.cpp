#include "host/platform/utf8.h"

#include <cstdint>

namespace kw58::host {
namespace {

constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

// What a lead byte asks for: how many bytes the sequence has, the bits of the code point the
// lead byte carries, and the range the second byte must fall in. The narrowed second-byte ranges
// are what rule out overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF
// (F4); every later byte is a plain continuation byte.
struct Lead {
  std::size_t length = 0;
  char32_t bits = 0;
  std::uint8_t secondLow = kContinuationLow;
  std::uint8_t secondHigh = kContinuationHigh;
};

Lead leadOf(std::uint8_t byte) {
  if (byte < 0x80) return {1, byte};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
  if (byte == 0xE0) return {3, 0, 0xA0, kContinuationHigh};
  if (byte == 0xED) return {3, byte & 0x0Fu, kContinuationLow, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu};
  if (byte == 0xF0) return {4, 0, 0x90, kContinuationHigh};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u};
  if (byte == 0xF4) return {4, byte & 0x07u, kContinuationLow, 0x8F};
  // 0x80..0xC1 (a continuation byte, or the lead of an overlong two-byte form), 0xF5..0xFF.
  return {};
}

}  // namespace

Utf8Step readUtf8(std::string_view text) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const Lead lead = leadOf(byte(0));
  if (lead.length == 0) return {std::nullopt, 1};
  char32_t code = lead.bits;
  for (std::size_t k = 1; k < lead.length; ++k) {
    const std::uint8_t low = k == 1 ? lead.secondLow : kContinuationLow;
    const std::uint8_t high = k == 1 ? lead.secondHigh : kContinuationHigh;
    if (k >= text.size() || byte(k) < low || byte(k) > high) return {std::nullopt, k};
    code = (code << 6) | (byte(k) & 0x3Fu);
  }
  return {code, lead.length};
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::optional<std::vector<std::string_view>> splitUtf8(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const Utf8Step step = readUtf8(text);
    if (!step.code) return std::nullopt;
    characters.push_back(text.substr(0, step.length));
    text.remove_prefix(step.length);
  }
  return characters;
}

}  // namespace kw58::host
