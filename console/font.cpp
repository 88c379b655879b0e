#include "console/font.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kw58::console {
namespace {

constexpr int kJisFirst = 0x21;
constexpr int kJisLast = 0x7E;

// A hollow box one pixel inside the cell on the left, top and bottom, leaving the right-hand
// column and the two bottom rows free like the font's own glyphs, so neighbours stay apart.
constexpr std::array<std::uint8_t, font_data::kSingleGlyphBytes> makeSingleBox() {
  std::array<std::uint8_t, font_data::kSingleGlyphBytes> rows{};
  for (int y = 1; y <= 13; ++y) rows[y] = (y == 1 || y == 13) ? 0x7C : 0x44;
  return rows;
}

constexpr std::array<std::uint8_t, font_data::kDoubleGlyphBytes> makeDoubleBox() {
  std::array<std::uint8_t, font_data::kDoubleGlyphBytes> rows{};
  for (int y = 1; y <= 14; ++y) {
    const bool edge = (y == 1 || y == 14);
    rows[2 * y] = edge ? 0x7F : 0x40;
    rows[2 * y + 1] = edge ? 0xFE : 0x02;
  }
  return rows;
}

constexpr auto kSingleBox = makeSingleBox();
constexpr auto kDoubleBox = makeDoubleBox();

constexpr std::size_t kJisCodes = font_data::kJisSide * font_data::kJisSide;

// Each code's glyph number plus one, or 0: counted once from the presence marks.
const std::array<std::uint16_t, kJisCodes>& doubleIndexTable() {
  static const std::array<std::uint16_t, kJisCodes> table = [] {
    std::array<std::uint16_t, kJisCodes> numbers{};
    std::uint16_t count = 0;
    for (std::size_t i = 0; i < kJisCodes; ++i) {
      if (font_data::kDoublePresent[i] != 0) numbers[i] = ++count;
    }
    return numbers;
  }();
  return table;
}

// The 16 x 16 glyphs whole, two bytes a row, from the two planes they are baked as.
const std::vector<std::uint8_t>& doubleGlyphTable() {
  static const std::vector<std::uint8_t> table = [] {
    const auto count = static_cast<std::size_t>(font_data::kDoubleCount);
    constexpr auto kRows = static_cast<std::size_t>(font_data::kGlyphRows);
    std::vector<std::uint8_t> glyphs(count * font_data::kDoubleGlyphBytes);
    for (std::size_t glyph = 0; glyph < count; ++glyph) {
      for (std::size_t row = 0; row < kRows; ++row) {
        const std::size_t at = glyph * font_data::kDoubleGlyphBytes + 2 * row;
        glyphs[at] = font_data::kDoubleGlyphHalves[glyph * kRows + row];
        glyphs[at + 1] = font_data::kDoubleGlyphHalves[(count + glyph) * kRows + row];
      }
    }
    return glyphs;
  }();
  return table;
}

// The glyph number plus one, or 0.
int doubleIndex(std::uint16_t jis) {
  const int row = jis >> 8;
  const int cell = jis & 0xFF;
  if (row < kJisFirst || row > kJisLast || cell < kJisFirst || cell > kJisLast) return 0;
  return doubleIndexTable()[static_cast<std::size_t>((row - kJisFirst) * font_data::kJisSide +
                                                     (cell - kJisFirst))];
}

}  // namespace

bool hasSingleGlyph(std::uint8_t byte) {
  return font_data::kSinglePresent[byte] != 0;
}

bool hasDoubleGlyph(std::uint16_t jis) {
  return doubleIndex(jis) != 0;
}

SingleGlyph singleGlyph(std::uint8_t byte) {
  if (!hasSingleGlyph(byte)) return singleReplacementGlyph();
  return SingleGlyph(
      font_data::kSingleGlyphs + static_cast<std::size_t>(byte) * font_data::kSingleGlyphBytes,
      font_data::kSingleGlyphBytes);
}

DoubleGlyph doubleGlyph(std::uint16_t jis) {
  const int index = doubleIndex(jis);
  if (index == 0) return doubleReplacementGlyph();
  return DoubleGlyph(doubleGlyphTable().data() +
                         static_cast<std::size_t>(index - 1) * font_data::kDoubleGlyphBytes,
                     font_data::kDoubleGlyphBytes);
}

SingleGlyph singleReplacementGlyph() {
  return SingleGlyph(kSingleBox);
}

DoubleGlyph doubleReplacementGlyph() {
  return DoubleGlyph(kDoubleBox);
}

}  // namespace kw58::console
