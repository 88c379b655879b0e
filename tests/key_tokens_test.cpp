// Keys by name: every token gives the key text the game reads, and back.
#include "console/key_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_bytes.h"

namespace kw58::console {
namespace {

using testing::keyBytes;

// Samples each kind of token: single characters that keep their case, names, function keys, and
// Ctrl letters, whose codes count from 1 for a to 26 (0x1a) for z.
TEST(KeyTokens, TokensGiveTheKeyTextsTheGameReads) {
  struct Case {
    const char* token;
    KeyText key;
  };
  // A two-byte key starts with a zero byte, so its length is given; built from the bare literal,
  // the string would end at that byte and be empty. Function codes run on without gaps: f1 is
  // 0x3B, so f9 is 0x43.
  const std::vector<Case> cases = {
      {"g", "g"},
      {"G", "G"},
      {"1", "1"},
      {"P", "P"},
      {"-", "-"},
      {"#", "#"},
      {"~", "~"},
      {"space", " "},
      {"enter", "\r"},
      {"esc", "\x1b"},
      {"bs", "\b"},
      {"tab", "\t"},
      {"up", std::string("\0H", 2)},
      {"down", std::string("\0P", 2)},
      {"left", std::string("\0K", 2)},
      {"right", std::string("\0M", 2)},
      {"home", std::string("\0G", 2)},
      {"end", std::string("\0O", 2)},
      {"ins", std::string("\0R", 2)},
      {"del", std::string("\0S", 2)},
      {"pgup", std::string("\0I", 2)},
      {"pgdn", std::string("\0Q", 2)},
      {"f1", std::string("\0\x3B", 2)},
      {"f9", std::string("\0\x43", 2)},
      {"f10", std::string("\0\x44", 2)},
      {"shift-f1", std::string("\0\x54", 2)},
      {"shift-f10", std::string("\0\x5D", 2)},
      {"ctrl-a", "\x01"},
      {"ctrl-c", "\x03"},
      {"ctrl-z", "\x1a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const std::optional<KeyText> key = keyForToken(c.token);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(keyBytes(*key), keyBytes(c.key));
  }
}

// Names match in lower case only, function numbers run from 1 to 10 with no leading zero, and 0x7f
// lies one past ~, the last single-character token.
TEST(KeyTokens, NonTokensAreRefused) {
  for (const char* token :
       {"gg", "Enter", "F1", "f0", "f11", "f01", "shift-f0", "shift-f11", "ctrl-", "ctrl-1",
        "ctrl-A", "ctrl-ab", "shift-a", "\x7f", "\xc3\xa9", ""}) {
    SCOPED_TRACE(token);
    EXPECT_FALSE(keyForToken(token).has_value());
  }
}

// Each token gives its own key and that key gives the token back, except the three Ctrl letters
// that are named keys of their own.
TEST(KeyTokens, EveryTokenIsOneKeyThatNamesItBack) {
  const std::vector<std::string> tokens = everyToken();
  // The 94 characters from ! to ~, 15 named keys, f1 to f10 plain and shifted, and 26 Ctrl
  // letters: 155 in all.
  EXPECT_EQ(tokens.size(), 94u + 15u + 20u + 26u);
  for (const std::string& token : tokens) {
    SCOPED_TRACE(token);
    const std::optional<KeyText> key = keyForToken(token);
    ASSERT_TRUE(key.has_value());
    const std::optional<std::string> back = tokenForKey(*key);
    ASSERT_TRUE(back.has_value());
    // These share a byte with a named key: ctrl-h is 0x08 like bs, ctrl-i 0x09 like tab, ctrl-m
    // 0x0D like enter. The name that comes back differs but must still give the same key.
    if (token == "ctrl-h" || token == "ctrl-i" || token == "ctrl-m") {
      EXPECT_NE(*back, token);
      EXPECT_EQ(keyForToken(*back), key);
    } else {
      EXPECT_EQ(*back, token);
    }
  }
}

}  // namespace
}  // namespace kw58::console
