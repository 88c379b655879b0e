// The browser build converts Shift-JIS through a table written from the native iconv; here the
// table and iconv must agree on every character and every pair.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/common/sjis_code.h"

namespace kw58::host {
namespace {

std::string hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

TEST(FontsSjisTable, EveryCharacterHasTheCodeIconvGives) {
  int differences = 0;
  int codes = 0;
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const auto expected = sjis_iconv::codeOf(c);
    const auto actual = sjis_table::codeOf(c);
    if (expected) ++codes;
    if (expected != actual && ++differences <= 10) {
      ADD_FAILURE() << "U+" << hex(static_cast<unsigned>(c)) << ": iconv "
                    << (expected ? hex(*expected) : "none") << ", table "
                    << (actual ? hex(*actual) : "none");
    }
  }
  EXPECT_EQ(differences, 0);
  // CP932's double-width set and the signs it folds into ASCII, not an empty table.
  EXPECT_GT(codes, 7000);
}

TEST(FontsSjisTable, EveryPairHasTheCharacterIconvGives) {
  int differences = 0;
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const auto l = static_cast<std::uint8_t>(lead);
      const auto t = static_cast<std::uint8_t>(trail);
      const char32_t expected = sjis_iconv::characterOf(l, t);
      const char32_t actual = sjis_table::characterOf(l, t);
      if (expected != actual && ++differences <= 10) {
        ADD_FAILURE() << hex(static_cast<unsigned>(lead * 256 + trail)) << ": iconv U+"
                      << hex(static_cast<unsigned>(expected)) << ", table U+"
                      << hex(static_cast<unsigned>(actual));
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(FontsSjisTable, KnownCodesInTheTable) {
  struct Case {
    char32_t character;
    ShiftJisCode code;
  };
  const Case cases[] = {
      {0x4E9C, 0x889F},  // 亜
      {0xFF12, 0x8251},  // full-width 2
      {0x301C, 0x8160},  // wave dash, as a Japanese input method may send it
      {0xFF5E, 0x8160},  // full-width tilde, CP932's own form of it
      {0x00A5, 0x005C},  // yen sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("U+" + hex(static_cast<unsigned>(c.character)));
    EXPECT_EQ(sjis_table::codeOf(c.character), std::optional<ShiftJisCode>(c.code));
  }
  EXPECT_EQ(sjis_table::characterOf(0x82, 0x51), U'\uFF12');
  EXPECT_EQ(sjis_table::characterOf(0x81, 0x7F), U'\0');
}

}  // namespace
}  // namespace kw58::host
