// The baked 16-dot fonts: which characters have glyphs, where a glyph sits in its cell, and the
// replacement boxes for characters the font lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "console/font.h"
#include "console/shift_jis.h"

namespace kw58::console {
namespace {

// An empty span counts as blank too, since all_of holds when there is nothing to test.
bool blank(std::span<const std::uint8_t> rows) {
  return std::all_of(rows.begin(), rows.end(), [](std::uint8_t b) { return b == 0; });
}

// Passing both ends of both spans makes std::equal compare the lengths as well, so a single-width
// glyph never matches a double-width one and nothing is read past the shorter span.
bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// One byte is one row, with bit 7 as the leftmost pixel: 0x10 is a lone dot in column 3, 0x82 is
// dots in columns 0 and 6.
TEST(FontsGlyph, SingleWidthGlyphsSitInTheCellTopRowFirstLeftmostPixelHighest) {
  // "A" of the 8 x 16 font: apex on row 1, legs down to row 13, rows 14 and 15 free.
  const std::array<std::uint8_t, 16> kA = {0x00, 0x10, 0x10, 0x28, 0x28, 0x28, 0x44, 0x44,
                                           0x44, 0x7C, 0x82, 0x82, 0x82, 0x82, 0x00, 0x00};
  EXPECT_TRUE(same(singleGlyph('A'), kA));
}

TEST(FontsGlyph, ByteFiveCIsTheYenSignAndSevenEIsTheOverline) {
  const SingleGlyph yen = singleGlyph(0x5C);
  EXPECT_EQ(yen[0], 0x82) << "the two arms of the Y, not the single pixel of a backslash";
  EXPECT_EQ(yen[7], 0xFE) << "first bar";
  EXPECT_EQ(yen[9], 0xFE) << "second bar";
  const SingleGlyph overline = singleGlyph(0x7E);
  EXPECT_EQ(overline[0], 0xFF);
  // Dropping row 0 leaves the 15 rows below the bar, which must all be empty.
  EXPECT_TRUE(blank(overline.subspan(1))) << "an overline, not a tilde";
}

TEST(FontsGlyph, DoubleWidthGlyphsSpanBothHalvesOfTheCellPair) {
  // A row takes two bytes, left half first, so row r sits at indices 2r and 2r + 1: 2 and 3 are
  // row 1, 28 and 29 are row 14, and 30 onwards is row 15.
  const DoubleGlyph a = doubleGlyph(0x3021);  // 亜
  EXPECT_EQ(a[0], 0x00);
  EXPECT_EQ(a[1], 0x00);
  EXPECT_EQ(a[2], 0x3F) << "top bar, left half";
  EXPECT_EQ(a[3], 0xFF) << "top bar, right half";
  EXPECT_EQ(a[28], 0x7F) << "bottom bar, left half";
  EXPECT_EQ(a[29], 0xFF) << "bottom bar, right half";
  EXPECT_TRUE(blank(a.subspan(30))) << "row 15 is free";
}

TEST(FontsGlyph, SingleWidthCoverage) {
  struct Case {
    const char* what;
    int first, last;
    bool present;
  };
  const Case cases[] = {
      {"control bytes", 0x00, 0x1F, false},
      {"printable ASCII", 0x21, 0x7E, true},
      {"DEL", 0x7F, 0x7F, false},
      {"0x80", 0x80, 0x80, false},
      {"0xA0", 0xA0, 0xA0, false},
      {"half-width katakana", 0xA1, 0xDF, true},
      {"above katakana", 0xE0, 0xFF, false},
  };
  for (const Case& c : cases) {
    // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the last range
    // would never end.
    for (int byte = c.first; byte <= c.last; ++byte) {
      SCOPED_TRACE(std::string(c.what) + ", byte " + std::to_string(byte));
      const auto b = static_cast<std::uint8_t>(byte);
      EXPECT_EQ(hasSingleGlyph(b), c.present);
      if (c.present) {
        EXPECT_FALSE(blank(singleGlyph(b)));
      } else {
        // A lookup for a missing character still returns a drawable glyph, so the result alone
        // does not tell absence; hasSingleGlyph does.
        EXPECT_TRUE(same(singleGlyph(b), singleReplacementGlyph()));
      }
    }
  }
  // The space is left out of the table because it has a glyph that is blank, which the table's
  // check on present characters would reject.
  EXPECT_TRUE(hasSingleGlyph(' '));
  EXPECT_TRUE(blank(singleGlyph(' ')));
}

TEST(FontsGlyph, DoubleWidthCoverage) {
  struct Case {
    const char* what;
    std::uint16_t jis;
    bool present;
  };
  // The high byte is the row and the low byte the cell, both counted from 0x21: 0x2D21 is row 0x2D
  // - 0x20 = 13, cell 1. The refused codes cover gaps inside the grid as well as bytes outside it.
  const Case cases[] = {
      {"full-width space", 0x2121, true},
      {"hiragana a", 0x2422, true},
      {"katakana a", 0x2522, true},
      {"full-width A", 0x2341, true},
      {"first kanji", 0x3021, true},
      {"last kanji", 0x7426, true},
      {"circled one (row 13)", 0x2D21, false},
      {"unassigned row 9", 0x2921, false},
      {"past the last kanji", 0x7427, false},
      {"row below 0x21", 0x2021, false},
      {"cell above 0x7E", 0x307F, false},
      {"no code", 0x0000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(hasDoubleGlyph(c.jis), c.present);
    // Present codes are not checked for ink here, since the full-width space is present and blank.
    if (!c.present) {
      EXPECT_TRUE(same(doubleGlyph(c.jis), doubleReplacementGlyph()));
    }
  }
  EXPECT_TRUE(blank(doubleGlyph(0x2121)));
  EXPECT_FALSE(blank(doubleGlyph(0x3021)));
  // The total notices a character added to or dropped from the table that the samples above would
  // miss.
  EXPECT_EQ(font_data::kDoubleCount, 6879) << "every character of JIS X 0208";
}

TEST(FontsGlyph, TheGamesOwnDoubleWidthCharactersAllHaveGlyphs) {
  // clang-format off
  const char* const kTexts[] = {
      "\x8f\x8a\x8e\x9d\x8b\xe0",                          // 所持金
      "\x95\xa5\x96\xdf\x8b\xe0",                          // 払戻金
      "\x98\x67",                                          // 枠
      "\x8d\xc4\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2",  // 再入力してください
      "\x8c\x76\x8e\x5a\x8c\x8b\x89\xca\x82\xaa\x83\x49\x81\x5b\x83\x6f\x81\x5b\x83\x74\x83\x8d\x81\x5b\x82\xb5\x82\xdc\x82\xb5\x82\xbd",  // 計算結果がオーバーフローしました
  };
  // clang-format on
  for (const char* text : kTexts) {
    const std::string bytes = text;
    // Stepping by two is right only while each text consists of double-byte characters; one
    // single-byte character would shift every pair after it.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // Plain char may be signed, so without the cast a lead byte such as 0x8F could become
      // negative.
      const auto lead = static_cast<std::uint8_t>(bytes[i]);
      const auto trail = static_cast<std::uint8_t>(bytes[i + 1]);
      SCOPED_TRACE("pair " + std::to_string(lead) + " " + std::to_string(trail));
      // For example 0x98 0x67 becomes JIS 0x4F48, the form in which the font is looked up.
      EXPECT_TRUE(hasDoubleGlyph(shiftJisToJis(lead, trail)));
    }
  }
}

TEST(FontsGlyph, ReplacementBoxesAreHollowOutlines) {
  const SingleGlyph single = singleReplacementGlyph();
  EXPECT_NE(single[1], 0) << "top edge";
  EXPECT_NE(single[13], 0) << "bottom edge";
  // 0x38 masks columns 2 to 4, so the side edges checked next must lie outside them.
  EXPECT_EQ(single[7] & 0x38, 0) << "hollow middle";
  EXPECT_NE(single[7], 0) << "side edges";
  const DoubleGlyph wide = doubleReplacementGlyph();
  EXPECT_NE(wide[2], 0);
  EXPECT_NE(wide[3], 0);
  // Bytes 16 and 17 are row 8. The masks cover columns 2 to 7 of the left half and 0 to 5 of the
  // right, leaving only the two outermost columns on each side for the edges.
  EXPECT_EQ(wide[16] & 0x3F, 0) << "hollow middle, left";
  EXPECT_EQ(wide[17] & 0xFC, 0) << "hollow middle, right";
  EXPECT_NE(wide[16] | wide[17], 0) << "side edges";
}

}  // namespace
}  // namespace kw58::console
