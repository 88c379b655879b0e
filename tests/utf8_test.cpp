// The hosts' one UTF-8 reader: the shortest form of every code point is taken, at each edge of
// the ranges, and every other byte sequence is refused with the number of bytes to skip.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "host/platform/utf8.h"

namespace kw58::host {
namespace {

// Each range is tried at its first and last code point, where a wrong bound would show: 0x7FF must
// be read from two bytes and 0x800 from three.
TEST(Utf8, ReadsTheShortestFormAtEveryEdge) {
  struct Case {
    const char* what;
    // A std::string, because a plain pointer would lose the NUL case: its text would end before
    // the first byte.
    std::string bytes;
    char32_t code;
  };
  const Case cases[] = {
      {"NUL", std::string("\0", 1), 0x0},
      {"last one-byte", "\x7f", 0x7F},
      {"first two-byte", "\xc2\x80", 0x80},
      {"last two-byte", "\xdf\xbf", 0x7FF},
      {"first three-byte", "\xe0\xa0\x80", 0x800},
      {"just below the surrogates", "\xed\x9f\xbf", 0xD7FF},
      {"just above the surrogates", "\xee\x80\x80", 0xE000},
      {"last three-byte", "\xef\xbf\xbf", 0xFFFF},
      {"first four-byte", "\xf0\x90\x80\x80", 0x10000},
      {"last code point", "\xf4\x8f\xbf\xbf", 0x10FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The added letter shows that the reader stops at the character's own end, not at the end of
    // the text.
    const Utf8Step step = readUtf8(c.bytes + "z");
    EXPECT_EQ(step.code, std::optional<char32_t>(c.code));
    EXPECT_EQ(step.length, c.bytes.size());
  }
}

// The skip covers the bytes that could still begin a character, and at least one. After E0 a
// second byte of 80 is already wrong, so 1; E6 9E is a good start, so 2, and reading resumes at
// the letter behind it.
TEST(Utf8, RefusesWhatIsNotUtf8AndSkipsOnlyTheBrokenStart) {
  struct Case {
    const char* what;
    const char* bytes;
    std::size_t skipped;
  };
  const Case cases[] = {
      {"continuation byte alone", "\x80z", 1},
      {"overlong NUL", "\xc0\x80", 1},
      {"overlong A", "\xc1\x81", 1},
      {"overlong slash", "\xe0\x80\xaf", 1},
      {"overlong three-byte U+07FF", "\xe0\x9f\xbf", 1},
      {"overlong four-byte U+FFFF", "\xf0\x8f\xbf\xbf", 1},
      {"first surrogate", "\xed\xa0\x80", 1},
      {"last surrogate", "\xed\xbf\xbf", 1},
      {"above U+10FFFF", "\xf4\x90\x80\x80", 1},
      {"lead byte F5", "\xf5\x80\x80\x80", 1},
      {"byte FF", "\xff", 1},
      {"two-byte cut short by the end", "\xc3", 1},
      {"three-byte cut short by the end", "\xe6\x9e", 2},
      {"four-byte cut short by the end", "\xf0\x9f\x98", 3},
      {"three-byte cut short by a letter",
       "\xe6\x9e"
       "a",
       2},
      {"four-byte cut short by a new lead byte", "\xf0\x9f\xe6\x9e\xa0", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Utf8Step step = readUtf8(c.bytes);
    // No value at all, since code 0 is a valid result for NUL.
    EXPECT_EQ(step.code, std::nullopt);
    EXPECT_EQ(step.length, c.skipped);
  }
}

// A single bad sequence refuses the whole text, even after good characters, while an empty text
// succeeds with an empty list.
TEST(Utf8, SplitsATextIntoItsCharactersOrNothing) {
  const auto split = splitUtf8("a\xe6\x9e\xa0\xef\xbd\xbd!");
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(*split, (std::vector<std::string_view>{"a", "\xe6\x9e\xa0", "\xef\xbd\xbd", "!"}));
  EXPECT_EQ(splitUtf8(""),
            std::optional<std::vector<std::string_view>>(std::vector<std::string_view>{}));
  EXPECT_EQ(splitUtf8("ab\xe0\x80\xaf"), std::nullopt);
}

}  // namespace
}  // namespace kw58::host
