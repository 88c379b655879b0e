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

// 16 x 16 glyphs, packed one after the other, kDoubleCount of them.
extern const int kDoubleCount;
extern const std::uint8_t kDoubleGlyphs[];

// For JIS row r and cell c (both 0x21..0x7E): kDoubleIndex[(r - 0x21) * 94 + (c - 0x21)] is the
// glyph number plus one, or 0 when the font has no glyph for that code.
extern const std::uint16_t kDoubleIndex[kJisSide * kJisSide];

}  // namespace kw58::console::font_data
