// The 16-dot fonts as baked into the program at build time (tools/font_baker.cpp writes the
// definitions). Every glyph row is stored with its leftmost pixel in the most significant bit.
#pragma once

#include <cstdint>

namespace kw58::console::font_data {

inline constexpr int kGlyphRows = 16;
inline constexpr int kSingleGlyphBytes = 16;  // one byte per row
inline constexpr int kDoubleGlyphBytes = 32;  // two bytes per row, left half first
inline constexpr int kJisSide = 94;           // JIS X 0208 rows and cells run 0x21..0x7E

// 8 x 16 glyphs indexed by the byte itself, 256 of them; bytes the font lacks are all zero
// and marked absent in kSinglePresent.
extern const std::uint8_t kSingleGlyphs[256 * kSingleGlyphBytes];
extern const std::uint8_t kSinglePresent[256];

// 16 x 16 glyphs in code order, kDoubleCount of them, stored as two planes: first the left byte
// of each row of every glyph (16 a glyph), then the right bytes the same way. font.cpp puts
// them back together once.
extern const int kDoubleCount;
extern const std::uint8_t kDoubleGlyphHalves[];

// For JIS row r and cell c (both 0x21..0x7E): kDoublePresent[(r - 0x21) * 94 + (c - 0x21)] is 1
// when the font has a glyph for that code, else 0. A glyph's number is how many codes before it
// have one (the marks take far less room in the page's download than the numbers would).
extern const std::uint8_t kDoublePresent[kJisSide * kJisSide];

}  // namespace kw58::console::font_data
