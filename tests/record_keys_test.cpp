// The key comparisons every key loop uses: the whole key text against one character.
#include <gtest/gtest.h>

#include <string>

#include "console/key_queue.h"
#include "record/keys.h"

namespace kw58::game {
namespace {

struct Case {
  const char* what;
  console::KeyText key;
  bool isG;      // isKey(key, 'g')
  bool eitherG;  // isEitherCase(key, 'g')
};

// clang-format off
const Case kCases[] = {
    {"lower-case g",                      "g",                        true,  true},
    {"capital G",                         "G",                        false, true},
    {"no key",                            "",                         false, false},
    {"another letter",                    "h",                        false, false},
    {"Home: byte 0 and the code G",       console::KeyText(console::keys::kHome),       false, false},
    {"g with a second byte behind it",    std::string("g\0", 2),      false, false},
    {"full-width G (0x82 0x66)",          "\x82\x66",                 false, false},
};
// clang-format on

TEST(RecordKeys, ComparesTheWholeKeyText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(isKey(c.key, 'g'), c.isG);
    EXPECT_EQ(isEitherCase(c.key, 'g'), c.eitherG);
  }
}

TEST(RecordKeys, DigitsHaveOneCaseOnly) {
  EXPECT_TRUE(isKey("0", '0'));
  EXPECT_FALSE(isKey("\x82\x4f", '0'));  // full-width 0
  EXPECT_FALSE(isKey("00", '0'));
}

}  // namespace
}  // namespace kw58::game
