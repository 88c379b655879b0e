// The composition as the window draws it at the entry cursor.
#include <gtest/gtest.h>

#include <string>

#include "console/screen_model.h"
#include "host/window/composition.h"
#include "host/window/text_input.h"

namespace kw58::host {
namespace {

using console::CellKind;

// Draws a composition into a blank screen model and checks the cells, underline pixels and cursor
// it leaves behind. entryScreen builds the starting screen, drawComposition changes it in place,
// and cell and underlineY turn the fixed entry position into the places to inspect. Rows and
// columns count from 1 while pixels count from 0, so column c starts at pixel (c - 1) *
// kCellWidth.
constexpr int kEntryRow = 23;
constexpr int kEntryColumn = 46;

console::ScreenModel entryScreen() {
  console::ScreenModel screen;
  screen.cursorRow = kEntryRow;
  screen.cursorColumn = kEntryColumn;
  screen.textCursorVisible = true;
  return screen;
}

const console::TextCell& cell(const console::ScreenModel& screen, int column) {
  return screen.cell(kEntryRow, column);
}

// The bottom pixel row of the entry row. Rows count from 1, so row 23 ends at 23 * kCellHeight -
// 1.
int underlineY() {
  return kEntryRow * console::kCellHeight - 1;
}

TEST(WindowTextInput, CompositionIsDrawnAtTheEntryCursorUnderlined) {
  console::ScreenModel shown = entryScreen();
  drawComposition(Composition{"２５０", 3}, shown);
  // Two bytes per character, one in each cell, so the even cells of the run hold Lead halves and
  // the odd ones Trail halves.
  const std::uint8_t bytes[] = {0x82, 0x51, 0x82, 0x54, 0x82, 0x4F};  // ２５０
  for (int i = 0; i < 6; ++i) {
    const console::TextCell& drawn = cell(shown, kEntryColumn + i);
    EXPECT_EQ(drawn.byte, bytes[i]) << "cell " << i;
    EXPECT_EQ(drawn.kind, i % 2 == 0 ? CellKind::Lead : CellKind::Trail) << "cell " << i;
    EXPECT_EQ(drawn.colour, 7) << "cell " << i;
  }
  // The cell after the sixth must still equal a default one, which shows that the drawing stops
  // with the text.
  EXPECT_EQ(cell(shown, kEntryColumn + 6), console::TextCell{});
  const int firstX = (kEntryColumn - 1) * console::kCellWidth;
  for (int x = firstX; x < firstX + 6 * console::kCellWidth; ++x) {
    ASSERT_EQ(shown.pixel(x, underlineY()), 7) << "x " << x;
  }
  // One pixel to either side of the run stays 0, so the underline covers exactly six cells.
  EXPECT_EQ(shown.pixel(firstX - 1, underlineY()), 0);
  EXPECT_EQ(shown.pixel(firstX + 6 * console::kCellWidth, underlineY()), 0);
  EXPECT_EQ(shown.pixel(firstX, underlineY() - 1), 0) << "the underline is one pixel row";
  EXPECT_EQ(shown.cursorRow, kEntryRow);
  EXPECT_EQ(shown.cursorColumn, kEntryColumn + 6) << "the cursor follows the caret";
}

TEST(WindowTextInput, CompositionCaretAndEdges) {
  struct Case {
    const char* name;
    int column;
    // The caret counts characters, not bytes or cells: caret 1 in "２５０" lies after one character
    // and so two cells along.
    Composition composition;
    int cursorColumn;  // where the cursor is shown
    int endColumn;     // the first column after what was drawn
  };
  // A character without a code takes no cells, yet the caret still counts it: caret 3 of "２", the
  // emoji and "５" lands 2 + 0 + 2 = 4 cells along. At column 79 only "２" fits, in 79 and 80; the
  // cursor would then belong at 81 and is held at 80.
  const Case cases[] = {
      {"caret at the start", kEntryColumn, {"２５０", 0}, kEntryColumn, kEntryColumn + 6},
      {"caret after the first character",
       kEntryColumn,
       {"２５０", 1},
       kEntryColumn + 2,
       kEntryColumn + 6},
      {"half-width characters take one cell",
       kEntryColumn,
       {"ab", 2},
       kEntryColumn + 2,
       kEntryColumn + 2},
      {"mixed widths", kEntryColumn, {"a２", 1}, kEntryColumn + 1, kEntryColumn + 3},
      {"a character without a code is left out",
       kEntryColumn,
       {"２\xF0\x9F\x98\x80"
        "５",
        3},
       kEntryColumn + 4,
       kEntryColumn + 4},
      {"a double-width character that does not fit stops it", 79, {"２５", 2}, 80, 81},
      {"nothing fits in the last column", console::kTextColumns, {"２", 1}, 80, 80},
  };
  for (const Case& c : cases) {
    console::ScreenModel shown = entryScreen();
    shown.cursorColumn = c.column;
    drawComposition(c.composition, shown);
    EXPECT_EQ(shown.cursorColumn, c.cursorColumn) << c.name;
    // Runs on to the last column, so cells left blank after the text are checked as strictly as
    // the drawn ones.
    for (int column = c.column; column <= console::kTextColumns; ++column) {
      const bool drawn = column < c.endColumn;
      EXPECT_EQ(cell(shown, column) != console::TextCell{}, drawn)
          << c.name << " column " << column;
      // Samples the leftmost pixel of each cell; the test above checks the full width of the line.
      EXPECT_EQ(shown.pixel((column - 1) * console::kCellWidth, underlineY()) != 0, drawn)
          << c.name << " underline at column " << column;
    }
  }
}

TEST(WindowTextInput, UnderlineTakesThePaletteEntryNearestTheTextColour) {
  console::ScreenModel screen = entryScreen();
  EXPECT_EQ(nearestPaletteEntry(screen, 7), 7);
  EXPECT_EQ(nearestPaletteEntry(screen, 4), 4);
  // Only the palette entry turns black. The search still aims at the colour that text colour 7
  // stands for, so entry 7 no longer matches and 15 is the closest left.
  screen.palette[7] = 0x000;
  EXPECT_EQ(nearestPaletteEntry(screen, 7), 15) << "light grey is nearest white then";
  screen.textColour = 7;
  // The drawing has to go through the same search: underlining with entry 7 directly would now
  // give a black line.
  drawComposition(Composition{"２", 1}, screen);
  EXPECT_EQ(screen.pixel((kEntryColumn - 1) * console::kCellWidth, underlineY()), 15);
}

}  // namespace
}  // namespace kw58::host
