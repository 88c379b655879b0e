/*
 * Draws the text still being composed onto the screen it is given, which must be a copy because
 * the cells, pixels and cursor are overwritten in place. drawComposition splits the text into
 * characters, converts each to one or two font bytes and writes these as cells from the cursor on.
 * It then underlines the columns used, in the palette entry picked by nearestPaletteEntry, and
 * puts the cursor at the caret.
 */
#include "host/window/composition.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "host/common/typed_text.h"

namespace kw58::host {

namespace {

constexpr int kPaletteLevelStep = 17;  // a level of 0..15 shown as 0..255

// The UTF-8 characters of `text`, each as its own bytes. The input method hands over valid
// UTF-8; a stray continuation byte simply becomes a character of its own that converts to
// nothing.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a character: E3 81 82 41 splits into lengths 3 and 1.
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
      ++length;
    }
    result.push_back(text.substr(at, length));
    at += length;
  }
  return result;
}

}  // namespace

int nearestPaletteEntry(const console::ScreenModel& screen, int textColour) {
  const console::Rgb target = console::kTextColours[static_cast<std::size_t>(textColour & 7)];
  int best = 0;
  int bestDistance = INT_MAX;
  for (int entry = 0; entry < console::kPaletteSize; ++entry) {
    const console::PaletteValue value = screen.palette[static_cast<std::size_t>(entry)];
    // Four bits per channel, red highest: 0xF80 gives 255, 136, 0 before the target is subtracted.
    const int red = ((value >> 8) & 0xF) * kPaletteLevelStep - target.red;
    const int green = ((value >> 4) & 0xF) * kPaletteLevelStep - target.green;
    const int blue = (value & 0xF) * kPaletteLevelStep - target.blue;
    const int distance = red * red + green * green + blue * blue;
    // Strictly less, so the lowest entry wins a tie.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = entry;
    }
  }
  return best;
}

void drawComposition(const Composition& composition, console::ScreenModel& shown) {
  const int row = std::clamp(shown.cursorRow, 1, console::kTextRows);
  const int firstColumn = std::clamp(shown.cursorColumn, 1, console::kTextColumns);
  const auto colour = shown.textColour;
  int column = firstColumn;
  int caretColumn = firstColumn;
  int index = 0;
  for (const std::string_view character : characters(composition.utf8)) {
    // The index also counts characters skipped below, since the caret is counted in the whole
    // composition; a caret on a skipped one lands where the next is drawn.
    if (index++ == composition.caret) caretColumn = column;
    const std::vector<console::KeyText> converted = translateTextInput(character);
    if (converted.empty()) continue;
    const console::KeyText& bytes = converted.front();
    const int width = static_cast<int>(bytes.size());
    // Stops instead of skipping, so a narrower character further on cannot fill the last column
    // out of order.
    if (column + width - 1 > console::kTextColumns) break;
    auto& first =
        shown.cells[static_cast<std::size_t>((row - 1) * console::kTextColumns + column - 1)];
    first = {static_cast<std::uint8_t>(bytes[0]), colour,
             width == 2 ? console::CellKind::Lead : console::CellKind::Single};
    if (width == 2) {
      shown.cells[static_cast<std::size_t>((row - 1) * console::kTextColumns + column)] = {
          static_cast<std::uint8_t>(bytes[1]), colour, console::CellKind::Trail};
    }
    column += width;
  }
  // A caret behind the last character, or beyond the cut at the row's end, matched nothing in the
  // loop.
  if (composition.caret >= index) caretColumn = column;

  const auto underline = static_cast<std::uint8_t>(nearestPaletteEntry(shown, colour));
  const int y = row * console::kCellHeight - 1;
  for (int x = (firstColumn - 1) * console::kCellWidth; x < (column - 1) * console::kCellWidth;
       ++x) {
    shown.pixels[static_cast<std::size_t>(y * console::kScreenWidth + x)] = underline;
  }
  shown.cursorRow = row;
  // A full row leaves the column one past the last.
  shown.cursorColumn = std::min(caretColumn, console::kTextColumns);
}

}  // namespace kw58::host
