// Text layer rules: the pending wrap at column 81, double-width characters at the edge, line ends
// in the scroll window, row 25, the one-row window, and the print operations built on them.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// 亜 in Shift-JIS.
constexpr char kKanji[] = "\x88\x9f";  // 亜
// The two halves of kKanji as unsigned bytes, the form in which cells and pendingLead are
// compared. They must stay equal to the two bytes of the string above.
constexpr std::uint8_t kKanjiLead = 0x88;
constexpr std::uint8_t kKanjiTrail = 0x9f;

// Each test gets a new host and console with the screen already initialised, so a test starts from
// a blank screen, window 1..24 and text colour 7. The helpers read cells back as bytes: rowOf
// gives the text fillRows put in a row, and rowText gives what is there now.
class ConsoleText : public ::testing::Test {
 protected:
  void SetUp() override { console.initScreen(); }

  const ScreenModel& screen() const { return console.screen(); }

  // The bytes of one text row, 80 of them.
  std::string rowText(int row) const {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) {
      text += static_cast<char>(screen().cell(row, column).byte);
    }
    return text;
  }

  // Writes a distinct visible mark over every row, so scrolls and blanks show.
  void fillRows() {
    // Row 1 becomes all A, row 3 all C and row 25 all Y. Exactly 80 characters without a line end
    // leave the wrap pending at column 81, so even row 25 is filled without a scroll.
    for (int row = 1; row <= kTextRows; ++row) {
      console.setScrollWindow();
      console.locate(row, 1);
      console.printText(std::string(kTextColumns, static_cast<char>('A' + row - 1)), LineEnd::No);
    }
    // Back to the window initScreen sets, which leaves row 25 outside. Setting a window also moves
    // the cursor to its top row, so tests call locate afterwards.
    console.setScrollWindow(1, 24);
  }

  static std::string rowOf(int row) {
    return std::string(kTextColumns, static_cast<char>('A' + row - 1));
  }

  void expectCursor(int row, int column) const {
    EXPECT_EQ(screen().cursorRow, row);
    EXPECT_EQ(screen().cursorColumn, column);
  }

  // The host must be declared before the console: the console is built from it, and members are
  // constructed in declaration order and destroyed in reverse.
  host::HeadlessHost host;
  Console console{host};
};

// A pendingLead of -1 means that no first half of a double-width character is waiting. Row 25 is
// blank from the start although the window ends at 24.
TEST_F(ConsoleText, InitScreenSetsTheStartingState) {
  EXPECT_TRUE(host.opened());
  EXPECT_TRUE(console.isOpen());
  expectCursor(1, 1);
  EXPECT_EQ(screen().scrollTop, 1);
  EXPECT_EQ(screen().scrollBottom, 24);
  EXPECT_EQ(screen().textColour, 7);
  EXPECT_EQ(screen().pendingLead, -1);
  EXPECT_EQ(rowText(25), std::string(80, ' '));
}

TEST_F(ConsoleText, CloseConsoleHandsTheHostBackOnce) {
  console.closeConsole();
  EXPECT_TRUE(host.closed());
  EXPECT_FALSE(console.isOpen());
}

// The number 1 takes three cells: a blank where a minus sign would go, the digit, and a space.
// From column 2 in a row of C this gives "C 1 C", and the cursor ends at 2 + 3 = 5.
TEST_F(ConsoleText, PrintNumberPutsSignSlotDigitAndTrailingSpace) {
  fillRows();
  console.locate(3, 2);
  console.printNumber(1, LineEnd::No);
  EXPECT_EQ(rowText(3).substr(0, 5), "C 1 C");
  expectCursor(3, 5);

  console.locate(3, 2);
  console.printNumber(1, LineEnd::Yes);
  expectCursor(4, 1);
}

// Column 81 is a waiting state, not a move to row 6. The line end uses up that pending wrap, so a
// full row followed by a line end goes from row 5 to row 6 and leaves no empty row between.
TEST_F(ConsoleText, EightyCellsThenLineEndMovesDownOneRowNotTwo) {
  console.locate(5, 1);
  console.printText(std::string(80, 'x'), LineEnd::No);
  expectCursor(5, 81);
  console.printText("", LineEnd::Yes);
  expectCursor(6, 1);
  EXPECT_EQ(rowText(6), std::string(80, ' '));
}

TEST_F(ConsoleText, PendingWrapHappensWhenTheNextCharacterComes) {
  console.locate(5, 1);
  console.printText(std::string(80, 'x'), LineEnd::No);
  console.printText("y", LineEnd::No);
  EXPECT_EQ(screen().cell(6, 1).byte, 'y');
  expectCursor(6, 2);
}

// After 79 singles the cursor is at column 80, and one column cannot hold a two-cell character.
// The Z is placed there first to prove that the skipped column is not blanked or padded.
TEST_F(ConsoleText, DoubleWidthAfterSeventyNineCellsMovesWholeToTheNextRow) {
  console.locate(7, 80);
  console.printText("Z", LineEnd::No);
  console.locate(7, 1);
  console.printText(std::string(79, 'x') + kKanji, LineEnd::No);
  EXPECT_EQ(screen().cell(7, 80).byte, 'Z') << "column 80 is left as it was";
  EXPECT_EQ(screen().cell(8, 1), (TextCell{kKanjiLead, 7, CellKind::Lead}));
  EXPECT_EQ(screen().cell(8, 2), (TextCell{kKanjiTrail, 7, CellKind::Trail}));
  expectCursor(8, 3);
}

// Every case starts on row 10 and checks only the cursor, so text left by earlier cases does not
// matter. 160 singles fill rows 10 and 11 and stop at the pending column 81; the 161st goes to row
// 12, column 1, and leaves the cursor at column 2.
TEST_F(ConsoleText, WrapCursorTable) {
  struct Case {
    const char* name;
    int column;
    std::string text;
    int row;  // where the cursor ends
    int endColumn;
  };
  const Case cases[] = {
      {"single fills column 80", 80, "a", 10, 81},
      {"two singles from column 80 wrap once", 80, "ab", 11, 2},
      {"double-width fits in 79..80", 79, kKanji, 10, 81},
      {"double-width from column 80 moves down", 80, kKanji, 11, 3},
      {"double-width after the pending wrap", 80, std::string("a") + kKanji, 11, 3},
      {"160 singles from column 1", 1, std::string(160, 'a'), 11, 81},
      {"161 singles from column 1", 1, std::string(161, 'a'), 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.locate(10, c.column);
    console.printText(c.text, LineEnd::No);
    expectCursor(c.row, c.endColumn);
  }
}

// A lead byte at the end of a string is kept in pendingLead without touching the cursor or the
// cell. The pair is written only when its trail byte arrives, even in a later call.
TEST_F(ConsoleText, LeadByteWaitsAcrossPrintCalls) {
  console.locate(2, 5);
  console.printText("\x88", LineEnd::No);
  EXPECT_EQ(screen().pendingLead, kKanjiLead);
  expectCursor(2, 5);
  EXPECT_EQ(screen().cell(2, 5).byte, ' ');
  console.printText("\x9f", LineEnd::No);
  EXPECT_EQ(screen().pendingLead, -1);
  EXPECT_EQ(screen().cell(2, 5), (TextCell{kKanjiLead, 7, CellKind::Lead}));
  EXPECT_EQ(screen().cell(2, 6), (TextCell{kKanjiTrail, 7, CellKind::Trail}));
  expectCursor(2, 7);
}

// Writing over one half does not repair the other, so code that reads cells must expect a Lead
// with no Trail after it, and a Trail with no Lead before it.
TEST_F(ConsoleText, OverwritingOneHalfLeavesTheOtherBroken) {
  console.locate(4, 10);
  console.printText(kKanji, LineEnd::No);
  console.locate(4, 11);
  console.printText("a", LineEnd::No);
  EXPECT_EQ(screen().cell(4, 10).kind, CellKind::Lead);
  EXPECT_EQ(screen().cell(4, 11), (TextCell{'a', 7, CellKind::Single}));

  console.locate(5, 10);
  console.printText(kKanji, LineEnd::No);
  console.locate(5, 10);
  console.printText("b", LineEnd::No);
  EXPECT_EQ(screen().cell(5, 10).kind, CellKind::Single);
  EXPECT_EQ(screen().cell(5, 11).kind, CellKind::Trail);
}

// The text lands in columns 35..37 of row 24 before the scroll, so it ends up in row 23 between 34
// and 43 of the old letters. Only the vacated bottom row is blanked.
TEST_F(ConsoleText, LineEndOnTheBottomRowScrollsOnlyTheWindow) {
  fillRows();  // window 1..24
  console.locate(24, 35);
  console.printText("abc", LineEnd::Yes);
  expectCursor(24, 1);
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(rowText(row), rowOf(row + 1)) << "row " << row;
  EXPECT_EQ(rowText(23), rowOf(24).substr(0, 34) + "abc" + rowOf(24).substr(37));
  EXPECT_EQ(rowText(24), std::string(80, ' '));
  EXPECT_EQ(rowText(25), rowOf(25)) << "row 25 lies outside the window";
}

// Without arguments the window covers rows 1..25. Row 24 is then no longer the bottom, so the line
// end just moves down, and row 25 keeps its letters because moving into a row does not clear it.
TEST_F(ConsoleText, ResetWindowReachesRow25WithoutScrolling) {
  fillRows();
  console.setScrollWindow();
  expectCursor(1, 1);
  console.locate(24, 35);
  console.printText("abc", LineEnd::Yes);
  expectCursor(25, 1);
  EXPECT_EQ(rowText(1), rowOf(1));
  EXPECT_EQ(rowText(25), rowOf(25));
}

// A cursor below the window counts as being at its bottom: the line end scrolls rows 1..24 and
// puts the cursor on row 24, the window's last row.
TEST_F(ConsoleText, LineEndOnRow25BelowAShorterWindowScrollsTheWindow) {
  fillRows();  // window 1..24
  console.locate(25, 1);
  console.printText("x", LineEnd::Yes);
  expectCursor(24, 1);
  EXPECT_EQ(rowText(1), rowOf(2));
  EXPECT_EQ(rowText(24), std::string(80, ' '));
  EXPECT_EQ(rowText(25), "x" + rowOf(25).substr(1)) << "row 25 itself does not move";
}

// The 25 spaces cover only columns 35..59. The rest of the row is blanked by the line end, which
// in a one-row window has no row to shift up.
TEST_F(ConsoleText, OneRowWindowBlanksItsRow) {
  fillRows();
  console.setScrollWindow(23, 23);
  expectCursor(23, 1);
  console.locate(23, 35);
  console.printText(std::string(25, ' '), LineEnd::Yes);
  expectCursor(23, 1);
  EXPECT_EQ(rowText(23), std::string(80, ' '));
  for (int row : {1, 2, 22, 24, 25}) EXPECT_EQ(rowText(row), rowOf(row)) << "row " << row;
}

// The line end is given at column 40 of the bottom row, which shows that the whole row is blanked.
// For window 22..23, row 22 takes the letters of row 23, row 23 becomes blank and the others stay.
// fillRows restores all the rows before each case.
TEST_F(ConsoleText, ScrollWindowTable) {
  struct Case {
    int top;
    int bottom;
  };
  const Case cases[] = {{1, 24}, {1, 25}, {22, 23}, {23, 23}, {5, 20}, {25, 25}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("window " + std::to_string(c.top) + ".." + std::to_string(c.bottom));
    fillRows();
    console.setScrollWindow(c.top, c.bottom);
    console.locate(c.bottom, 40);
    console.printText("", LineEnd::Yes);
    expectCursor(c.bottom, 1);
    for (int row = 1; row <= kTextRows; ++row) {
      const bool moved = row >= c.top && row < c.bottom;
      const std::string expected = row == c.bottom ? std::string(80, ' ')
                                   : moved         ? rowOf(row + 1)
                                                   : rowOf(row);
      EXPECT_EQ(rowText(row), expected) << "row " << row;
    }
  }
}

// The line end leaves the q on row 25, pulls the cursor back to row 23 and blanks that row,
// although nothing was printed there.
TEST_F(ConsoleText, OneRowWindowAlsoCatchesRow25) {
  fillRows();
  console.setScrollWindow(23, 23);
  console.locate(25, 1);
  console.printText("q", LineEnd::Yes);
  expectCursor(23, 1);
  EXPECT_EQ(rowText(23), std::string(80, ' '));
  EXPECT_EQ(screen().cell(25, 1).byte, 'q');
}

// The a fills column 80 and leaves the wrap pending. The b triggers it, so the window scrolls
// first, carrying the a to row 23, and only then is the b written at the start of the blank row
// 24.
TEST_F(ConsoleText, WrapOnTheBottomRowScrollsBeforeWriting) {
  fillRows();
  console.locate(24, 80);
  console.printText("ab", LineEnd::No);
  expectCursor(24, 2);
  EXPECT_EQ(screen().cell(23, 80).byte, 'a');
  EXPECT_EQ(rowText(24), "b" + std::string(79, ' '));
}

// A scroll must move whole cells. Copying the bytes alone would lose the colour and the mark of
// which half each cell holds.
TEST_F(ConsoleText, ScrollingCarriesColoursAndHalves) {
  console.setTextColor(4);
  console.locate(24, 1);
  console.printText(kKanji, LineEnd::Yes);
  EXPECT_EQ(screen().cell(23, 1), (TextCell{kKanjiLead, 4, CellKind::Lead}));
  EXPECT_EQ(screen().cell(23, 2), (TextCell{kKanjiTrail, 4, CellKind::Trail}));
}

TEST_F(ConsoleText, TextColourAppliesFromNowOn) {
  console.locate(1, 1);
  console.setTextColor(2);
  console.printText("a", LineEnd::No);
  console.setTextColor(6);
  console.printText("b", LineEnd::No);
  EXPECT_EQ(screen().cell(1, 1).colour, 2);
  EXPECT_EQ(screen().cell(1, 2).colour, 6);
}

// Counts are taken modulo 80, so 80 writes nothing and 85 writes 5. Negative counts write nothing.
// The stars show exactly which cells were overwritten.
TEST_F(ConsoleText, PrintSpacesTable) {
  struct Case {
    int n;
    int written;
  };
  const Case cases[] = {{0, 0}, {5, 5}, {79, 79}, {80, 0}, {85, 5}, {-1, 0}, {-80, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("printSpaces(" + std::to_string(c.n) + ")");
    console.locate(9, 1);
    console.printText(std::string(80, '*'), LineEnd::No);
    console.locate(9, 1);
    console.printSpaces(c.n);
    expectCursor(9, 1 + c.written);
    EXPECT_EQ(rowText(9), std::string(c.written, ' ') + std::string(80 - c.written, '*'));
  }
}

// The three double-width characters take 6 cells, " = " takes 3 and the field 8, so 17 cells are
// written and the cursor ends at 18. The value is right-aligned: 5000 gets four spaces in front of
// it.
TEST_F(ConsoleText, PrintUsingWritesTheFieldForm) {
  console.locate(3, 1);
  console.printUsing("\x8f\x8a\x8e\x9d\x8b\xe0 = ########", 5000,
                     LineEnd::No);  // 所持金 = ########
  expectCursor(3, 18);
  EXPECT_EQ(rowText(3).substr(0, 17), "\x8f\x8a\x8e\x9d\x8b\xe0 =     5000");  // 所持金 =     5000
  EXPECT_EQ(screen().cell(3, 1).kind, CellKind::Lead);
  EXPECT_EQ(screen().cell(3, 2).kind, CellKind::Trail);
}

// With window 23..23, only rows 23 and 25 are blanked, while the pixels are cleared too. Blanked
// cells go back to colour 7 even though the current text colour is 4, and the cursor returns to
// the window's top.
TEST_F(ConsoleText, ClearScreenBlanksTheWindowAndRow25) {
  fillRows();
  console.plot(5, 5, 3);
  console.setTextColor(4);
  console.setScrollWindow(23, 23);
  console.clearScreen();
  expectCursor(23, 1);
  EXPECT_EQ(rowText(23), std::string(80, ' '));
  EXPECT_EQ(rowText(25), std::string(80, ' '));
  EXPECT_EQ(screen().cell(25, 1).colour, 7);
  EXPECT_EQ(rowText(22), rowOf(22)) << "rows outside the window and 25 stay";
  EXPECT_EQ(rowText(24), rowOf(24));
  EXPECT_EQ(screen().pixel(5, 5), 0);
  EXPECT_EQ(screen().textColour, 4) << "the text colour survives a clear";
  EXPECT_EQ(screen().scrollTop, 23);
}

// The cases share one console and depend on their order. The clear has an "a" to remove, the
// scroll pushes the "b" off row 1, and the outline recolours the four pixels just filled.
// Reordering them could leave a step with nothing visible to change, and the revision would then
// stay still.
TEST_F(ConsoleText, VisibleChangesBumpTheRevision) {
  struct Case {
    const char* name;
    void (*act)(Console&);
  };
  const Case cases[] = {
      {"printText", [](Console& c) { c.printText("a", LineEnd::No); }},
      {"clearScreen", [](Console& c) { c.clearScreen(); }},
      {"printText again", [](Console& c) { c.printText("b", LineEnd::No); }},
      {"scroll by line end",
       [](Console& c) {
         c.locate(24, 1);
         c.printText("", LineEnd::Yes);
       }},
      {"setPalette", [](Console& c) { c.setPalette(15, 0); }},
      {"plot", [](Console& c) { c.plot(1, 1, 1); }},
      {"fillBox", [](Console& c) { c.fillBox(1, 1, 2, 2, 1); }},
      {"drawBox", [](Console& c) { c.drawBox(1, 1, 2, 2, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t before = screen().revision;
    c.act(console);
    EXPECT_GT(screen().revision, before);
  }
}

}  // namespace
}  // namespace kw58::console
