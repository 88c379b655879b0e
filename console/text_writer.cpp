// Writing text into the text layer: Shift-JIS pairing, the pending wrap at column 81, line ends
// and the scroll window.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/shift_jis.h"

namespace kw58::console {

namespace {

// Kept: printSpaces(80) writes nothing
// printSpaces writes at most one row's worth: the count is taken modulo the row width.
constexpr int kSpacesModulus = kTextColumns;

}  // namespace

void Console::printText(std::string_view text, LineEnd end) {
  for (const char byte : text) writeByte(static_cast<std::uint8_t>(byte));
  if (end == LineEnd::Yes) lineEnd();
}

void Console::printNumber(float value, LineEnd end) {
  printText(formatNumber(value) + ' ', end);
}

void Console::printUsing(std::string_view format, float value, LineEnd end) {
  printText(formatUsing(format, value), end);
}

void Console::printUsingInPlace(std::string_view format, float value, LineEnd end) {
  // A field is written on one row: the cursor stands after the figure.
  const int start = screen_.cursorColumn;
  printUsing(format, value, LineEnd::No);
  printSpaces(start + static_cast<int>(widestUsing(format)) - screen_.cursorColumn);
  if (end == LineEnd::Yes) lineEnd();
}

void Console::printSpaces(int n) {
  if (n < 0) return;
  printText(std::string(static_cast<std::size_t>(n % kSpacesModulus), ' '), LineEnd::No);
}

// A lead byte waits in the screen model, so a double-width character split across two print
// calls still lands as one character.
void Console::writeByte(std::uint8_t byte) {
  if (screen_.pendingLead >= 0) {
    const auto lead = static_cast<std::uint8_t>(screen_.pendingLead);
    screen_.pendingLead = -1;
    placeCharacter(lead, byte, true);
  } else if (isLeadByte(byte)) {
    screen_.pendingLead = byte;
  } else {
    placeCharacter(byte, 0, false);
  }
}

void Console::placeCharacter(std::uint8_t lead, std::uint8_t trail, bool doubleWidth) {
  const int width = doubleWidth ? 2 : 1;
  // A double-width character never straddles the right edge: from column 80 it moves down.
  if (screen_.cursorColumn + width - 1 > kTextColumns) lineEnd();
  const std::uint8_t colour = screen_.textColour;
  if (doubleWidth) {
    setCell(screen_.cursorRow, screen_.cursorColumn, TextCell{lead, colour, CellKind::Lead});
    setCell(screen_.cursorRow, screen_.cursorColumn + 1, TextCell{trail, colour, CellKind::Trail});
  } else {
    setCell(screen_.cursorRow, screen_.cursorColumn, TextCell{lead, colour, CellKind::Single});
  }
  // Column 81 is a pending wrap: the line end happens only when the next character comes.
  screen_.cursorColumn += width;
  if (screen_.textCursorVisible) touch();
}

// Key loops write their prompt again on every pass; only a cell that really changes counts as a
// change, so a loop that writes the same text sits still in the host's eyes.
void Console::setCell(int row, int column, TextCell cell) {
  TextCell& target = cellAt(row, column);
  if (target == cell) return;
  target = cell;
  touch();
}

void Console::lineEnd() {
  const int row = screen_.cursorRow;
  const bool atBottom = row == screen_.scrollBottom;
  // Row 25 below a shorter window still scrolls the window, as the bottom row would.
  const bool belowWindow = row == kTextRows && screen_.scrollBottom < kTextRows;
  if (atBottom || belowWindow) {
    scrollUp();
    screen_.cursorRow = screen_.scrollBottom;
  } else {
    screen_.cursorRow = row + 1;
  }
  screen_.cursorColumn = 1;
  if (screen_.textCursorVisible) touch();
}

// With a one-row window the copy is empty and the row is only blanked.
void Console::scrollUp() {
  const int top = screen_.scrollTop;
  const int bottom = screen_.scrollBottom;
  TextCell* const first = &cellAt(top, 1);
  TextCell* const last = &cellAt(bottom, 1);
  // Scrolling a window whose rows are all alike (a blank one-row window, most often) changes
  // nothing on screen.
  const TextCell blank{};
  const bool changes = !std::equal(first + kTextColumns, last + kTextColumns, first) ||
                       std::any_of(last, last + kTextColumns,
                                   [&](const TextCell& cell) { return !(cell == blank); });
  if (!changes) return;
  if (bottom > top) std::copy(first + kTextColumns, last + kTextColumns, first);
  std::fill_n(last, kTextColumns, blank);
  touch();
}

TextCell& Console::cellAt(int row, int column) {
  return screen_.cells[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}

}  // namespace kw58::console
