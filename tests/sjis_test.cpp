// UTF-8 <-> Shift-JIS conversion used by scripts (typed text) and text layer transcripts.
#include <gtest/gtest.h>

#include <string>

#include "host/common/sjis.h"

namespace kw58::host {
namespace {

// One text in both encodings, spelled out in bytes so that the test does not depend on the
// encoding of the source. The strings end at the first NUL, so a case cannot contain one.
struct RoundTrip {
  const char* what;
  const char* utf8;
  const char* sjis;
};

// clang-format off
const RoundTrip kRoundTrips[] = {
    {"ASCII letters and digits", "G 5000", "G 5000"},
    {"backslash stays a backslash", "\\", "\x5c"},
    {"tilde stays a tilde", "~", "\x7e"},
    {"kanji", "\xe6\x9e\xa0", "\x98\x67"},                                           // 枠
    {"kanji run", "\xe6\x89\x80\xe6\x8c\x81\xe9\x87\x91", "\x8f\x8a\x8e\x9d\x8b\xe0"},  // 所持金
    {"full-width space", "\xe3\x80\x80", "\x81\x40"},                                 // U+3000
    {"half-width katakana", "\xef\xbd\xbd\xef\xbe\x97\xef\xbd\xb2\xef\xbe\x91", "\xbd\xd7\xb2\xd1"},  // ｽﾗｲﾑ
    {"first half-width katakana", "\xef\xbd\xa1", "\xa1"},                           // ｡
    {"last half-width katakana", "\xef\xbe\x9f", "\xdf"},                            // ﾟ
    {"full-width letter", "\xef\xbc\xa7", "\x82\x66"},                               // Ｇ
    {"full-width wave as CP932 has it", "\xef\xbd\x9e", "\x81\x60"},                 // ～ U+FF5E
    {"full-width minus as CP932 has it", "\xef\xbc\x8d", "\x81\x7c"},                // － U+FF0D
    {"mixed", "NO.1 \xef\xbd\xbd \xe6\x9e\xa0", "NO.1 \xbd \x98\x67"},                // NO.1 ｽ 枠
};
// clang-format on

TEST(FontsSjis, RoundTripsBetweenUtf8AndShiftJis) {
  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(c.what);
    // Comparing optionals makes a refused conversion an ordinary mismatch, with nothing to unwrap
    // first.
    EXPECT_EQ(utf8ToShiftJis(c.utf8), std::optional<std::string>(c.sjis));
    EXPECT_EQ(shiftJisToUtf8(c.sjis), std::optional<std::string>(c.utf8));
  }
}

// Checked in one direction because the way back gives a different character. 0x81 0x60 decodes to
// U+FF5E rather than the wave dash, 0x81 0x7C to U+FF0D, and 0x5C to a backslash.
TEST(FontsSjis, OtherFormsInputMethodsDeliverMapToTheSameBytes) {
  struct Case {
    const char* what;
    const char* utf8;
    const char* sjis;
  };
  // clang-format off
  const Case cases[] = {
      {"wave dash U+301C", "\xe3\x80\x9c", "\x81\x60"},  // 〜
      {"minus sign U+2212", "\xe2\x88\x92", "\x81\x7c"},  // −
      {"yen sign U+00A5", "\xc2\xa5", "\x5c"},            // ¥
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(utf8ToShiftJis(c.utf8), std::optional<std::string>(c.sjis));
  }
}

// One bad character refuses the whole string: the kanji and letters around "é" are not returned as
// partial text. Malformed UTF-8 is refused as well. The overlong 0xC1 0x81 would otherwise decode
// as 1 * 64 + 1 = 0x41, an "A", and 0xF4 0x90 0x80 0x80 as 0x110000, just past the last code
// point.
TEST(FontsSjis, CharactersWithoutAShiftJisCodeGiveNothing) {
  struct Case {
    const char* what;
    const char* utf8;
  };
  // clang-format off
  const Case cases[] = {
      {"e acute", "\xc3\xa9"},                  // é
      {"euro sign", "\xe2\x82\xac"},            // €
      {"emoji", "\xf0\x9f\x98\x80"},            // U+1F600
      {"C1 control U+0080", "\xc2\x80"},
      {"good text around a bad one", "A\xe6\x9e\xa0\xc3\xa9Z"},
      {"truncated sequence", "\xe6\x9e"},
      {"stray continuation byte", "\x80"},
      {"invalid lead byte", "\xff"},
      {"overlong NUL", "\xc0\x80"},
      {"overlong A", "\xc1\x81"},
      {"overlong slash", "\xe0\x80\xaf"},
      {"overlong four-byte A", "\xf0\x80\x81\x81"},
      {"surrogate U+D800", "\xed\xa0\x80"},
      {"surrogate U+DFFF", "\xed\xbf\xbf"},
      {"above U+10FFFF", "\xf4\x90\x80\x80"},
      {"lead byte beyond U+10FFFF", "\xf5\x80\x80\x80"},
      {"truncated four-byte sequence", "\xf0\x9f\x98"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(utf8ToShiftJis(c.utf8), std::nullopt);
  }
  // Empty input is a success with empty text, which callers can tell apart from the refusal above.
  EXPECT_EQ(utf8ToShiftJis(""), std::optional<std::string>(""));
}

// A double-byte character needs an assigned pair, so a lead byte at the end of the string is
// refused even after good text, as in "AB" followed by 0x81.
TEST(FontsSjis, ShiftJisBytesWithoutACharacterGiveNothing) {
  struct Case {
    const char* what;
    std::string sjis;
  };
  const Case cases[] = {
      {"lone lead byte", "\x98"},
      {"lead byte at the end", "AB\x81"},
      {"0x80", "\x80"},
      {"0xA0", "\xa0"},
      {"0xFD", "\xfd"},
      {"unassigned pair", "\x85\x40"},
      {"trail byte below 0x40", std::string("\x81\x20", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shiftJisToUtf8(c.sjis), std::nullopt);
  }
}

}  // namespace
}  // namespace kw58::host
