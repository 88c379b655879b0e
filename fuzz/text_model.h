// A second, deliberately plain writer of the text layer, for the text writer fuzz target to
// compare the console with after every operation: cell by cell, with the cursor, the scroll
// window and a held lead byte. It follows the writing rules as a player's manual would state
// them and shares no code with the console.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "console/screen_model.h"
#include "fuzz/fuzz_input.h"

namespace kw58::fuzz {

class TextModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  struct Cell {
    std::uint8_t byte = ' ';
    std::uint8_t colour = 7;
    console::CellKind kind = console::CellKind::Single;
  };

  // Takes over the console's state as it is (after an operation the model does not follow).
  KW58_FUZZ_NO_COVERAGE void copyFrom(const console::ScreenModel& s) {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const console::TextCell& cell = s.cells[index(row, column)];
        at(row, column) = {cell.byte, cell.colour, cell.kind};
      }
    }
    row_ = s.cursorRow;
    column_ = s.cursorColumn;
    top_ = s.scrollTop;
    bottom_ = s.scrollBottom;
    colour_ = s.textColour;
    pending_ = s.pendingLead;
  }

  void locate(int row, int column) {
    row_ = row;
    column_ = column;
  }
  void setColour(int colour) { colour_ = static_cast<std::uint8_t>(colour); }
  void setWindow(int top, int bottom) {
    top_ = top;
    bottom_ = bottom;
    row_ = top;
    column_ = 1;
  }
  void clear() {
    for (int row = 1; row <= kRows; ++row) {
      if ((row >= top_ && row <= bottom_) || row == kRows) blankRow(row);
    }
    row_ = top_;
    column_ = 1;
  }
  void print(std::string_view text, bool lineEndAfter) {
    for (const char c : text) put(static_cast<std::uint8_t>(c));
    if (lineEndAfter) lineEnd();
  }
  void spaces(std::int64_t n) {
    if (n >= 0) print(std::string(static_cast<std::size_t>(n % kColumns), ' '), false);
  }

  // Empty when the console shows what the model holds; otherwise the first difference.
  KW58_FUZZ_NO_COVERAGE std::string compare(const console::ScreenModel& s) const {
    const auto pair = [](int a, int b) {
      return "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
    };
    if (s.cursorRow != row_ || s.cursorColumn != column_) {
      return "cursor " + pair(s.cursorRow, s.cursorColumn) + ", expected " + pair(row_, column_);
    }
    if (s.scrollTop != top_ || s.scrollBottom != bottom_) return "scroll window differs";
    if (s.textColour != colour_) return "text colour differs";
    if (s.pendingLead != pending_) return "held lead byte differs";
    // Both cells are byte, colour, kind: equal memory is the quick answer.
    static_assert(sizeof(Cell) == sizeof(console::TextCell));
    if (std::memcmp(s.cells.data(), cells_.data(), sizeof cells_) == 0) return {};
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const console::TextCell& cell = s.cells[index(row, column)];
        const Cell& expected = cells_[index(row, column)];
        if (cell.byte != expected.byte || cell.colour != expected.colour ||
            cell.kind != expected.kind) {
          return "cell " + pair(row, column) + " holds byte " + std::to_string(cell.byte) +
                 " colour " + std::to_string(cell.colour) + " kind " +
                 std::to_string(static_cast<int>(cell.kind)) + ", expected byte " +
                 std::to_string(expected.byte) + " colour " + std::to_string(expected.colour) +
                 " kind " + std::to_string(static_cast<int>(expected.kind));
        }
      }
    }
    return {};
  }

 private:
  static bool isLead(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  }
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  Cell& at(int row, int column) { return cells_[index(row, column)]; }

  void blankRow(int row) {
    for (int column = 1; column <= kColumns; ++column) at(row, column) = Cell{};
  }

  void put(std::uint8_t b) {
    if (pending_ >= 0) {
      const auto lead = static_cast<std::uint8_t>(pending_);
      pending_ = -1;
      if (column_ > kColumns - 1) lineEnd();
      at(row_, column_) = {lead, colour_, console::CellKind::Lead};
      at(row_, column_ + 1) = {b, colour_, console::CellKind::Trail};
      column_ += 2;
    } else if (isLead(b)) {
      pending_ = b;
    } else {
      if (column_ > kColumns) lineEnd();
      at(row_, column_) = {b, colour_, console::CellKind::Single};
      column_ += 1;
    }
  }

  // On the window's bottom row, or on row 25 below a shorter window, the window scrolls.
  void lineEnd() {
    if (row_ == bottom_ || (row_ == kRows && bottom_ < kRows)) {
      for (int row = top_; row < bottom_; ++row) {
        for (int column = 1; column <= kColumns; ++column) at(row, column) = at(row + 1, column);
      }
      blankRow(bottom_);
      row_ = bottom_;
    } else {
      row_ += 1;
    }
    column_ = 1;
  }

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
  int top_ = 1;
  int bottom_ = 24;
  std::uint8_t colour_ = 7;
  int pending_ = -1;
};

}  // namespace kw58::fuzz
