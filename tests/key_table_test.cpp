// A screen's key table: a row's key is its token's whole key text (a letter in both cases), a
// key test that names a token the table does not list is a fault, and an any-key table takes
// every key.
#include "console/key_table.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"

namespace kw58::console {
namespace {

constexpr KeyRow kRows[] = {{"g", "Start"}, {"0", ""}, {"up", ""}};
constexpr KeyRow kMoreRows[] = {{"ctrl-c", ""}};
constexpr KeyTable kTable{"test", "", "", false, false, kRows, kMoreRows};
constexpr KeyRow kAnyRows[] = {{"space", ""}};
constexpr KeyTable kAnyTable{"test", "", "", true, false, kAnyRows, {}};

struct Case {
  const char* what;
  KeyText key;
  const char* token;  // the row the key is, or nullptr for none
};

// clang-format off
const Case kCases[] = {
    {"lower-case g",                   "g",                   "g"},
    {"capital G",                      "G",                   "g"},
    {"no key",                         "",                    nullptr},
    {"another letter",                 "h",                   nullptr},
    {"Home: byte 0 and the code G",    KeyText(keys::kHome),  nullptr},
    {"g with a second byte behind it", std::string("g\0", 2), nullptr},
    {"full-width G (0x82 0x66)",       "\x82\x66",            nullptr},
    {"the digit",                      "0",                   "0"},
    {"full-width 0",                   "\x82\x4f",            nullptr},
    {"two digits",                     "00",                  nullptr},
    {"up",                             KeyText(keys::kUp),    "up"},
    {"the code of up alone",           "H",                   nullptr},
    {"Ctrl+C, offered on no button",   KeyText(keys::kCtrlC), "ctrl-c"},
};
// clang-format on

TEST(KeyTable, ARowIsItsTokensWholeKeyText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const KeyRow* row = kTable.rowOf(c.key);
    if (c.token == nullptr) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->token, c.token);
      EXPECT_TRUE(kTable.takes(c.key, c.token));
    }
    for (const char* token : {"g", "0", "up"}) {
      if (c.token == nullptr || std::string(c.token) != token) {
        EXPECT_FALSE(kTable.takes(c.key, token)) << token;
      }
    }
  }
}

TEST(KeyTable, TestingAnUnlistedKeyIsAFault) {
  EXPECT_THROW(static_cast<void>(kTable.takes("q", "q")), ConsoleFault);
  EXPECT_THROW(static_cast<void>(kTable.keyOf("down")), ConsoleFault);
  EXPECT_EQ(kTable.keyOf("up"), keys::kUp);
}

TEST(KeyTable, AnAnyKeyTableTakesEveryKeyButNone) {
  EXPECT_EQ(kAnyTable.rowOf(""), nullptr);
  for (const KeyText& key : {KeyText("x"), keys::function(1), KeyText("\x82\x66")}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(kAnyTable.rowOf(key), &kAnyRows[0]);
  }
}

}  // namespace
}  // namespace kw58::console
