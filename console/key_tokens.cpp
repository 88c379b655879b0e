/*
 * Translates between key tokens and key bytes in both directions, trying the readings of a text in
 * a fixed order. One table of named keys serves both directions and the listings, while function
 * keys and Ctrl letters are computed from a number or letter. The order matters where readings
 * overlap: a single character is taken before the prefixes, and a named key before the Ctrl letter
 * with the same byte.
 */
#include "console/key_tokens.h"

#include <array>
#include <charconv>

namespace kw58::console {
namespace {

struct NamedKey {
  std::string_view name;
  std::string_view key;
};

// clang-format off
constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"space", " "},
    {"enter", keys::kEnter},
    {"esc", keys::kEscape},
    {"bs", keys::kBackspace},
    {"tab", keys::kTab},
    {"up", keys::kUp},
    {"down", keys::kDown},
    {"left", keys::kLeft},
    {"right", keys::kRight},
    {"home", keys::kHome},
    {"end", keys::kEnd},
    {"ins", keys::kInsert},
    {"del", keys::kDelete},
    {"pgup", keys::kPageUp},
    {"pgdn", keys::kPageDown},
}};
// clang-format on

constexpr int kLetters = 26;

// Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7F). The blank
// fails because its token is "space".
bool isPrintableToken(char c) {
  return c > ' ' && c < 0x7F;
}

// "f1".."f10" (after the given prefix): the key number, or 0.
int functionKeyNumber(std::string_view token, std::string_view prefix) {
  if (token.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = token.substr(prefix.size());
  // Refusing a leading zero leaves each key one spelling: "f1", not "f01".
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first non-digit, so "1x" parses as 1 but ends early.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return n >= 1 && n <= keys::kFunctionKeys ? n : 0;
}

}  // namespace

std::optional<KeyText> keyForToken(std::string_view token) {
  if (token.size() == 1 && isPrintableToken(token[0])) return KeyText(token);
  for (const NamedKey& named : kNamedKeys) {
    if (token == named.name) return KeyText(named.key);
  }
  if (const int n = functionKeyNumber(token, kShiftedFunctionPrefix)) {
    return keys::shiftedFunction(n);
  }
  if (const int n = functionKeyNumber(token, kFunctionPrefix)) return keys::function(n);
  if (token.size() == kCtrlPrefix.size() + 1 &&
      token.substr(0, kCtrlPrefix.size()) == kCtrlPrefix) {
    const char letter = token.back();
    // "ctrl-c" gives 'c' - 'a' + 1 = 3, the byte of keys::kCtrlC.
    if (letter >= 'a' && letter <= 'z') return KeyText(1, static_cast<char>(letter - 'a' + 1));
  }
  return std::nullopt;
}

std::optional<std::string> tokenForKey(const KeyText& key) {
  if (key.empty()) return std::nullopt;
  if (key.size() == 1 && isPrintableToken(key[0])) return key;
  // Must precede the Ctrl branch, since bytes 8, 9 and 13 are also ctrl-h, ctrl-i and ctrl-m.
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.key) return std::string(named.name);
  }
  if (key.size() == 2 && key[0] == '\0') {
    for (int n = 1; n <= keys::kFunctionKeys; ++n) {
      if (key == keys::function(n)) return std::string(kFunctionPrefix) + std::to_string(n);
      if (key == keys::shiftedFunction(n)) {
        return std::string(kShiftedFunctionPrefix) + std::to_string(n);
      }
    }
    return std::nullopt;
  }
  // Escape is 27, just past the letters.
  if (key.size() == 1 && key[0] >= 1 && key[0] <= kLetters) {
    return std::string(kCtrlPrefix) + static_cast<char>('a' + key[0] - 1);
  }
  return std::nullopt;
}

std::vector<std::string_view> namedKeyTokens() {
  std::vector<std::string_view> names;
  names.reserve(kNamedKeys.size());
  for (const NamedKey& named : kNamedKeys) names.push_back(named.name);
  return names;
}

// Tokens are unique but their keys are not: "enter" and "ctrl-m" both give "\r".
std::vector<std::string> everyToken() {
  std::vector<std::string> tokens;
  for (char c = '!'; isPrintableToken(c); ++c) tokens.emplace_back(1, c);
  for (const NamedKey& named : kNamedKeys) tokens.emplace_back(named.name);
  for (int n = 1; n <= keys::kFunctionKeys; ++n) {
    tokens.push_back(std::string(kFunctionPrefix) + std::to_string(n));
    tokens.push_back(std::string(kShiftedFunctionPrefix) + std::to_string(n));
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    tokens.push_back(std::string(kCtrlPrefix) + letter);
  }
  return tokens;
}

}  // namespace kw58::console
