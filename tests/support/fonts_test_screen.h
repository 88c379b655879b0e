// A screen built straight in the screen model for the composition and snapshot tests, so they
// do not depend on the console's text rules: boxes, text in several colours, a kanji, half-width
// katakana, a full-width space, glyphs the font lacks, broken double-width halves, XOR-blitted
// blocks and a changed palette entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "console/screen_model.h"
#include "console/shift_jis.h"

namespace kw58::fonts_test {

using console::CellKind;
using console::ScreenModel;

inline void fill(ScreenModel& s, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) s.pixels[y * console::kScreenWidth + x] = colour;
  }
}

inline void outline(ScreenModel& s, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  fill(s, x1, y1, x2, y1, colour);
  fill(s, x1, y2, x2, y2, colour);
  fill(s, x1, y1, x1, y2, colour);
  fill(s, x2, y1, x2, y2, colour);
}

inline console::TextCell& cellAt(ScreenModel& s, int row, int column) {
  return s.cells[(row - 1) * console::kTextColumns + (column - 1)];
}

// Shift-JIS bytes from (row, column) on, a double-width character as a Lead and a Trail cell.
inline void put(ScreenModel& s, int row, int column, std::string_view sjis, std::uint8_t colour) {
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(sjis[i]);
    if (console::isLeadByte(byte) && i + 1 < sjis.size()) {
      cellAt(s, row, column++) = {byte, colour, CellKind::Lead};
      cellAt(s, row, column++) = {static_cast<std::uint8_t>(sjis[++i]), colour, CellKind::Trail};
    } else {
      cellAt(s, row, column++) = {byte, colour, CellKind::Single};
    }
  }
}

// XORs a 24 x 24 block of diagonal stripes of index 3 (and 0) onto the graphics at (x, y).
inline void xorStripes(ScreenModel& s, int x, int y) {
  for (int j = 0; j < 24; ++j) {
    for (int i = 0; i < 24; ++i) {
      if ((i + j) % 8 < 4) s.pixels[(y + j) * console::kScreenWidth + (x + i)] ^= 3;
    }
  }
}

// Places used by the tests.
inline constexpr int kRedBoxX1 = 16, kRedBoxY1 = 32, kRedBoxX2 = 263, kRedBoxY2 = 63;
inline constexpr int kBlueBoxX1 = 16, kBlueBoxY1 = 176, kBlueBoxX2 = 71, kBlueBoxY2 = 191;
inline constexpr int kStripesOnGreyX = 400, kStripesOnGreyY = 96;
inline constexpr int kStripesOnBlackX = 440, kStripesOnBlackY = 96;
inline constexpr int kRepaintedX1 = 480, kRepaintedY1 = 96, kRepaintedX2 = 519, kRepaintedY2 = 119;
inline constexpr std::uint8_t kRepaintedEntry = 14;
inline constexpr console::PaletteValue kRepaintedValue = 0x123;

inline std::unique_ptr<ScreenModel> makeDemoScreen() {
  auto screen = std::make_unique<ScreenModel>();
  ScreenModel& s = *screen;
  // The game's framed screen: a white frame one pixel inside the edge, light grey within.
  outline(s, 1, 1, 639, 399, 7);
  fill(s, 2, 2, 638, 398, 15);
  fill(s, kRedBoxX1, kRedBoxY1, kRedBoxX2, kRedBoxY2, 4);
  fill(s, kBlueBoxX1, kBlueBoxY1, kBlueBoxX2, kBlueBoxY2, 1);
  xorStripes(s, kStripesOnGreyX, kStripesOnGreyY);
  fill(s, kStripesOnBlackX, kStripesOnBlackY, kStripesOnBlackX + 23, kStripesOnBlackY + 23, 0);
  xorStripes(s, kStripesOnBlackX, kStripesOnBlackY);
  fill(s, kRepaintedX1, kRepaintedY1, kRepaintedX2, kRepaintedY2, kRepaintedEntry);
  s.palette[kRepaintedEntry] = kRepaintedValue;

  put(s, 3, 4, "\x8f\x8a\x8e\x9d\x8b\xe0 = ", 6);  // 所持金 =
  put(s, 3, 14, "    5000", 7);
  put(s, 6, 4, "\x98\x67", 2);  // 枠
  put(s, 6, 6, " 1 - 2", 7);
  put(s, 8, 4, "\xbd\xd7\xb2\xd1", 4);  // ｽﾗｲﾑ
  put(s, 10, 4, "A\\~", 7);             // shows as A, yen sign, overline
  put(s, 12, 4, "\x81\x40", 7);         // full-width space over the blue box
  put(s, 12, 6, "X", 7);
  put(s, 14, 4, "\x87\x40", 7);  // ① has a code but no glyph in the font
  put(s, 14, 7, "\x80", 7);      // no character at all
  // Broken halves: the trail of 枠 overwritten by "B", and a trail left alone after "C".
  put(s, 16, 4, "\x98\x67", 5);
  put(s, 16, 5, "B", 5);
  put(s, 16, 7, "C", 3);
  cellAt(s, 16, 8) = {0x67, 3, CellKind::Trail};
  put(s, 25, 1, "Row 25", 7);
  put(s, 25, 78, "END", 7);
  return screen;
}

}  // namespace kw58::fonts_test
