// The two-layer screen as the game sees it: 640 x 400 graphics indices under an 80 x 25 text
// layer, plus the palette, the text cursor and the scroll window. Hosts only read this; every
// rule that changes it lives in Console.
#pragma once

#include <array>
#include <cstdint>

namespace kw58::console {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 400;
inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPaletteSize = 16;

// A palette value is red * 256 + green * 16 + blue, levels 0..15.
using PaletteValue = std::uint16_t;

// clang-format off
inline constexpr std::array<PaletteValue, kPaletteSize> kDefaultPalette = {
    0x000,  // 0 black
    0x00F,  // 1 blue
    0x0F0,  // 2 green
    0x0FF,  // 3 cyan
    0xF00,  // 4 red
    0xF0F,  // 5 magenta
    0xFF0,  // 6 yellow
    0xFFF,  // 7 white
    0x777,  // 8 grey
    0x00A,  // 9 dark blue
    0x0A0,  // 10 dark green
    0x0AA,  // 11 dark cyan
    0xA00,  // 12 dark red
    0xA0A,  // 13 dark magenta
    0xAA0,  // 14 dark yellow
    0xAAA,  // 15 light grey
};

struct Rgb {
  std::uint8_t red, green, blue;
};

// Text colours are fixed at full intensity and never follow the palette.
inline constexpr std::array<Rgb, 8> kTextColours = {{
    {0, 0, 0},        // 0 black
    {0, 0, 255},      // 1 blue
    {0, 255, 0},      // 2 green
    {0, 255, 255},    // 3 cyan
    {255, 0, 0},      // 4 red
    {255, 0, 255},    // 5 magenta
    {255, 255, 0},    // 6 yellow
    {255, 255, 255},  // 7 white
}};
// clang-format on

// How a text cell relates to its neighbours. A double-width character is stored as a Lead cell
// (its first Shift-JIS byte) followed by a Trail cell (its second byte). Overwriting one half
// leaves the other half broken: it is shown as a blank.
enum class CellKind : std::uint8_t { Single, Lead, Trail };

struct TextCell {
  std::uint8_t byte = ' ';
  std::uint8_t colour = 7;
  CellKind kind = CellKind::Single;

  friend bool operator==(const TextCell&, const TextCell&) = default;
};

struct ScreenModel {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};  // colour indices 0..15
  std::array<TextCell, kTextRows * kTextColumns> cells{};           // row-major, row 1 first
  std::array<PaletteValue, kPaletteSize> palette = kDefaultPalette;
  int cursorRow = 1;     // 1..25
  int cursorColumn = 1;  // 1..81; 81 means the last write filled column 80
  int scrollTop = 1;
  int scrollBottom = 24;
  std::uint8_t textColour = 7;
  int pendingLead = -1;  // a held Shift-JIS lead byte, or -1
  bool textCursorVisible = false;
  // Bumped by every change a player could see (pixel, cell, palette, text cursor). Hosts compare
  // it to decide whether anything needs presenting; the idle test uses it too.
  std::uint64_t revision = 0;

  std::uint8_t pixel(int x, int y) const { return pixels[y * kScreenWidth + x]; }
  const TextCell& cell(int row, int column) const {
    return cells[(row - 1) * kTextColumns + (column - 1)];
  }
};

}  // namespace kw58::console
