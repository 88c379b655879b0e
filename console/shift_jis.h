// Shift-JIS byte classes and the arithmetic between Shift-JIS and JIS X 0208 row/cell codes.
#pragma once

#include <cstdint>

namespace kw58::console {

// 0x81..0x9F and 0xE0..0xFC start a double-width character.
constexpr bool isLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The JIS code (row byte * 256 + cell byte, each 0x21..0x7E) of a Shift-JIS pair, or 0 when the
// pair has no JIS X 0208 code.
constexpr std::uint16_t shiftJisToJis(std::uint8_t lead, std::uint8_t trail) {
  if (!isLeadByte(lead) || trail < 0x40 || trail > 0xFC || trail == 0x7F) return 0;
  int row = (lead <= 0x9F ? lead - 0x70 : lead - 0xB0) * 2;
  int cell = trail;
  if (cell > 0x7F) --cell;
  if (cell >= 0x9E) {
    cell -= 0x7D;
  } else {
    --row;
    cell -= 0x1F;
  }
  if (row < 0x21 || row > 0x7E || cell < 0x21 || cell > 0x7E) return 0;
  return static_cast<std::uint16_t>(row * 256 + cell);
}

// The Shift-JIS pair (lead * 256 + trail) of a JIS code, or 0 when the code is outside JIS.
constexpr std::uint16_t jisToShiftJis(std::uint16_t jis) {
  int row = jis >> 8;
  int cell = jis & 0xFF;
  if (row < 0x21 || row > 0x7E || cell < 0x21 || cell > 0x7E) return 0;
  int lead = (row + 1) / 2 + (row <= 0x5E ? 0x70 : 0xB0);
  int trail = (row % 2 == 1) ? cell + 0x1F + (cell >= 0x60 ? 1 : 0) : cell + 0x7E;
  return static_cast<std::uint16_t>(lead * 256 + trail);
}

static_assert(shiftJisToJis(0x88, 0x9F) == 0x3021, "亜");
static_assert(jisToShiftJis(0x3021) == 0x889F, "亜");
static_assert(shiftJisToJis(0x81, 0x40) == 0x2121, "full-width space");
static_assert(jisToShiftJis(0x2121) == 0x8140, "full-width space");

}  // namespace kw58::console
