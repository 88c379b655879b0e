/*
 * Walks the screen's cells row by row and turns their Shift-JIS bytes into UTF-8, one or two cells
 * at a time. Whatever has no character becomes U+FFFD, so a bad cell never fails the whole text.
 */
#include "host/common/text_layer.h"

#include <cstdint>

#include "host/common/sjis.h"

namespace kw58::host {
namespace {

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

std::string singleCharacter(const console::TextCell& cell) {
  // A control byte would break the line structure; the picture shows a box for it too.
  if (cell.byte < kFirstPrintable || cell.byte == kDelete) return kReplacementCharacter;
  const char byte = static_cast<char>(cell.byte);
  return shiftJisToUtf8(std::string_view(&byte, 1)).value_or(kReplacementCharacter);
}

std::string pairCharacter(const console::TextCell& lead, const console::TextCell& trail) {
  const char pair[2] = {static_cast<char>(lead.byte), static_cast<char>(trail.byte)};
  return shiftJisToUtf8(std::string_view(pair, 2)).value_or(kReplacementCharacter);
}

}  // namespace

std::string textLayer(const console::ScreenModel& screen) {
  using console::CellKind;
  std::string out;
  // A starting size of one byte per cell plus the newlines; characters beyond ASCII take more, and
  // the string then grows.
  out.reserve(console::kTextRows * (console::kTextColumns + 1));
  for (int row = 1; row <= console::kTextRows; ++row) {
    for (int column = 1; column <= console::kTextColumns; ++column) {
      const console::TextCell& cell = screen.cell(row, column);
      // Null in the last column, so a lead half there has no partner and becomes a space.
      const console::TextCell* next =
          column < console::kTextColumns ? &screen.cell(row, column + 1) : nullptr;
      if (cell.kind == CellKind::Single) {
        out += singleCharacter(cell);
      } else if (cell.kind == CellKind::Lead && next != nullptr && next->kind == CellKind::Trail) {
        out += pairCharacter(cell, *next);
        // Skips the trail cell: a pair at columns 5 and 6 continues at 7.
        ++column;
      } else {
        out += ' ';
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace kw58::host
