// Glyphs for the text layer: 8 x 16 for a single-width byte (ASCII and half-width katakana as
// JIS X 0201 has them, so 0x5C is the yen sign and 0x7E the overline) and 16 x 16 for a JIS X
// 0208 code. Each row has its leftmost pixel in the most significant bit; a 16-wide row is two
// bytes, left half first. A character the font lacks gets a hollow box, so it shows as
// something missing rather than as a blank.
#pragma once

#include <cstdint>
#include <span>

#include "console/font_data.h"

namespace kw58::console {

using SingleGlyph = std::span<const std::uint8_t, font_data::kSingleGlyphBytes>;
using DoubleGlyph = std::span<const std::uint8_t, font_data::kDoubleGlyphBytes>;

// Kept: Bytes 0x5C and 0x7E show as ¥ and ‾ in the picture
bool hasSingleGlyph(std::uint8_t byte);
// `jis` is row * 256 + cell, both 0x21..0x7E; anything else has no glyph.
bool hasDoubleGlyph(std::uint16_t jis);

// The glyph, or the replacement box when the font has none.
SingleGlyph singleGlyph(std::uint8_t byte);
DoubleGlyph doubleGlyph(std::uint16_t jis);

SingleGlyph singleReplacementGlyph();
DoubleGlyph doubleReplacementGlyph();

}  // namespace kw58::console
