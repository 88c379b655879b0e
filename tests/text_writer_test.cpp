// Text layer rules: the pending wrap at column 81, double-width characters at the edge, line ends
// in the scroll window, row 25, the one-row window, and the print operations built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// 亜 in Shift-JIS.
constexpr char kKanji[] = "\x88\x9f";  // 亜
// The two bytes of kKanji as unsigned values. Where char is signed, 0x88 read from the string is
// -120 and would match neither a cell's byte nor pendingLead.
constexpr std::uint8_t kKanjiLead = 0x88;
constexpr std::uint8_t kKanjiTrail = 0x9f;

// GoogleTest builds a new fixture for each test, so each starts from its own host and console,
// just after initScreen().
class ConsoleText : public ::testing::Test {
 protected:
  void SetUp() override { console.initScreen(); }

  const ScreenModel& screen() const { return console.screen(); }

  // The bytes of one text row, 80 of them.
  std::string rowText(int row) const {
    // Both halves of a double-width character give their byte, so a row compares directly with a
    // Shift-JIS string. Colour and kind are not part of it; tests that care compare whole cells.
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) {
      text += static_cast<char>(screen().cell(row, column).byte);
    }
    return text;
  }

  // Writes a distinct visible mark over every row, so scrolls and blanks show.
  void fillRows() {
    for (int row = 1; row <= kTextRows; ++row) {
      // The whole screen has to be the window here, or row 25 would lie outside it. Printing 80
      // characters without a line end stops at the pending wrap, so even the last row fills
      // without a scroll. Row 1 becomes all A, row 25 all Y.
      console.setScrollWindow();
      console.locate(row, 1);
      console.printText(std::string(kTextColumns, static_cast<char>('A' + row - 1)), LineEnd::No);
    }
    // Back to the window initScreen() sets, which also puts the cursor at (1, 1).
    console.setScrollWindow(1, 24);
  }

  static std::string rowOf(int row) {
    return std::string(kTextColumns, static_cast<char>('A' + row - 1));
  }

  // Column 81 is a legal answer: column 80 has been written and the wrap is still pending.
  void expectCursor(int row, int column) const {
    EXPECT_EQ(screen().cursorRow, row);
    EXPECT_EQ(screen().cursorColumn, column);
  }

  // Declared before the console, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the host outlives the console.
  host::HeadlessHost host;
  Console console{host};
};

TEST_F(ConsoleText, InitScreenSetsTheStartingState) {
  EXPECT_TRUE(host.opened());
  EXPECT_TRUE(console.isOpen());
  expectCursor(1, 1);
  EXPECT_EQ(screen().scrollTop, 1);
  EXPECT_EQ(screen().scrollBottom, 24);
  EXPECT_EQ(screen().textColour, 7);
  // -1 means no lead byte is waiting for its second half.
  EXPECT_EQ(screen().pendingLead, -1);
  EXPECT_EQ(rowText(25), std::string(80, ' '));
}

TEST_F(ConsoleText, CloseConsoleHandsTheHostBackOnce) {
  console.closeConsole();
  EXPECT_TRUE(host.closed());
  EXPECT_FALSE(console.isOpen());
}

// The number 1 takes three cells: a blank for the sign, the digit, a trailing blank. Printed from
// column 2 over a row of C, it covers columns 2 to 4 and leaves the cursor at 5.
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

TEST_F(ConsoleText, WrapCursorTable) {
  struct Case {
    const char* name;
    std::string text;
    int column;  // where the text starts on row 10, whose column 80 holds a Z
    int row;     // where the cursor ends
    // 81 stands for the pending wrap: the row is full, but the cursor moves down only when another
    // character comes.
    int endColumn;
    LineEnd end;
    // True where a double-width character finds only column 80 free: it is not split, so the Z
    // there survives.
    bool column80Kept;
  };
  // The longest case, 161 singles from column 1, fills rows 10 and 11 with 80 each and puts the
  // last on row 12, leaving the cursor at column 2. With 160 the cursor stays on row 11 at column
  // 81.
  const Case cases[] = {
      {"single fills column 80", "a", 80, 10, 81, LineEnd::No, false},
      {"two singles from column 80 wrap once", "ab", 80, 11, 2, LineEnd::No, false},
      {"the pending wrap happens when the next character comes", std::string(80, 'x') + "y", 1, 11,
       2, LineEnd::No, false},
      {"80 cells then a line end move down one row, not two", std::string(80, 'x'), 1, 11, 1,
       LineEnd::Yes, false},
      {"double-width fits in 79..80", kKanji, 79, 10, 81, LineEnd::No, false},
      {"double-width from column 80 moves down", kKanji, 80, 11, 3, LineEnd::No, true},
      {"double-width after 79 cells moves whole to the next row", std::string(79, 'x') + kKanji, 1,
       11, 3, LineEnd::No, true},
      {"double-width after the pending wrap", std::string("a") + kKanji, 80, 11, 3, LineEnd::No,
       false},
      {"160 singles from column 1", std::string(160, 'a'), 1, 11, 81, LineEnd::No, false},
      {"161 singles from column 1", std::string(161, 'a'), 1, 12, 2, LineEnd::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one console, so each starts from a blank screen. Printing the Z leaves a
    // wrap pending on row 10, which the locate() after it cancels.
    console.clearScreen();
    console.locate(10, 80);
    console.printText("Z", LineEnd::No);
    console.locate(10, c.column);
    console.printText(c.text, c.end);
    expectCursor(c.row, c.endColumn);
    if (c.column80Kept) {
      EXPECT_EQ(screen().cell(10, 80).byte, 'Z') << "column 80 is left as it was";
    }
    if (c.end == LineEnd::Yes) {
      EXPECT_EQ(rowText(c.row), std::string(80, ' ')) << "the line end wrote nothing";
    } else if (c.text.size() >= 2 && c.text.substr(c.text.size() - 2) == kKanji) {
      // The cursor stands one past the trail byte, so the lead is two columns back: with the
      // cursor at 81, the halves are in 79 and 80.
      EXPECT_EQ(screen().cell(c.row, c.endColumn - 2), (TextCell{kKanjiLead, 7, CellKind::Lead}));
      EXPECT_EQ(screen().cell(c.row, c.endColumn - 1), (TextCell{kKanjiTrail, 7, CellKind::Trail}));
    } else {
      EXPECT_EQ(screen().cell(c.row, c.endColumn - 1),
                (TextCell{static_cast<std::uint8_t>(c.text.back()), 7, CellKind::Single}))
          << "the last character sits just before the cursor";
    }
  }
}

// A lead byte on its own writes no cell and does not move the cursor. It is held in pendingLead
// until the next print call brings the trail byte, and then both cells are written together.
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

// Writing a single character over one half changes that cell alone. The other half keeps its kind,
// Lead in the first part and Trail in the second, and is not blanked.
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

// Every row starts as fillRows() leaves it; then the window is set, the text written at (row,
// column), and the rows compared with what the window's one-row scroll (when there is one) and
// the characters that stay in view make of them.
TEST_F(ConsoleText, ScrollWindowTable) {
  struct Written {
    int row;  // where the text is seen afterwards
    int column;
    std::string text;
  };
  struct Case {
    const char* name;
    int top;  // 0: setScrollWindow() without arguments, the whole screen
    int bottom;
    int row;
    int column;
    std::string text;
    LineEnd end;
    int cursorRow;
    int cursorColumn;
    bool scrolled;  // rows top+1..bottom moved up one, bottom blank; the rest untouched
    // Positions after the scroll, not where the text was printed: "abc" written on row 24 of
    // window 1..24 is seen on row 23.
    std::vector<Written> seen;
  };
  // A line end on the window's bottom row, or on row 25 below it, scrolls the window once and
  // leaves the cursor at column 1 of the bottom row. With top equal to bottom no row can move up,
  // so the scroll only blanks that row.
  const Case cases[] = {
      {"window 1..24", 1, 24, 24, 40, "", LineEnd::Yes, 24, 1, true, {}},
      {"window 1..25", 1, 25, 25, 40, "", LineEnd::Yes, 25, 1, true, {}},
      {"window 22..23", 22, 23, 23, 40, "", LineEnd::Yes, 23, 1, true, {}},
      {"window 23..23", 23, 23, 23, 40, "", LineEnd::Yes, 23, 1, true, {}},
      {"window 5..20", 5, 20, 20, 40, "", LineEnd::Yes, 20, 1, true, {}},
      {"window 25..25", 25, 25, 25, 40, "", LineEnd::Yes, 25, 1, true, {}},
      {"window 1..1", 1, 1, 1, 40, "", LineEnd::Yes, 1, 1, true, {}},
      {"a line end on the bottom row scrolls only the window; row 25 lies outside",
       1,
       24,
       24,
       35,
       "abc",
       LineEnd::Yes,
       24,
       1,
       true,
       {{23, 35, "abc"}}},
      {"the reset window reaches row 25 without scrolling",
       0,
       0,
       24,
       35,
       "abc",
       LineEnd::Yes,
       25,
       1,
       false,
       {{24, 35, "abc"}}},
      {"a line end on row 25 below a shorter window scrolls the window, not row 25",
       1,
       24,
       25,
       1,
       "x",
       LineEnd::Yes,
       24,
       1,
       true,
       {{25, 1, "x"}}},
      {"a one-row window blanks its row",
       23,
       23,
       23,
       35,
       std::string(25, ' '),
       LineEnd::Yes,
       23,
       1,
       true,
       {}},
      {"a one-row window also catches row 25",
       23,
       23,
       25,
       1,
       "q",
       LineEnd::Yes,
       23,
       1,
       true,
       {{25, 1, "q"}}},
      {"a wrap on the bottom row scrolls before writing",
       1,
       24,
       24,
       80,
       "ab",
       LineEnd::No,
       24,
       2,
       true,
       {{23, 80, "a"}, {24, 1, "b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refills every row and drops the window of the case before.
    fillRows();
    const int top = c.top == 0 ? 1 : c.top;
    const int bottom = c.top == 0 ? kTextRows : c.bottom;
    if (c.top == 0) {
      console.setScrollWindow();
    } else {
      console.setScrollWindow(c.top, c.bottom);
    }
    // Setting a window also moves the cursor to the first column of its top row.
    expectCursor(top, 1);
    console.locate(c.row, c.column);
    console.printText(c.text, c.end);
    expectCursor(c.cursorRow, c.cursorColumn);
    // Indexed by the screen's rows, which count from 1; slot 0 stays unused.
    std::vector<std::string> expected(kTextRows + 1);
    for (int row = 1; row <= kTextRows; ++row) {
      // For window 22..23, row 22 takes row 23's letter W and row 23 turns blank. A one-row window
      // has no moved row.
      const bool moved = c.scrolled && row >= top && row < bottom;
      const bool blanked = c.scrolled && row == bottom;
      expected[row] = blanked ? std::string(80, ' ') : moved ? rowOf(row + 1) : rowOf(row);
    }
    // Laid over the rows after the scroll is worked out, because these positions already include
    // it.
    for (const Written& w : c.seen) expected[w.row].replace(w.column - 1, w.text.size(), w.text);
    for (int row = 1; row <= kTextRows; ++row) {
      EXPECT_EQ(rowText(row), expected[row]) << "row " << row;
    }
  }
}

// The line end on row 24 scrolls the window, and the cells arrive on row 23 with their colour and
// kind as well as their bytes.
TEST_F(ConsoleText, ScrollingCarriesColoursAndHalves) {
  console.setTextColor(4);
  console.locate(24, 1);
  console.printText(kKanji, LineEnd::Yes);
  EXPECT_EQ(screen().cell(23, 1), (TextCell{kKanjiLead, 4, CellKind::Lead}));
  EXPECT_EQ(screen().cell(23, 2), (TextCell{kKanjiTrail, 4, CellKind::Trail}));
}

// A colour change touches no cell already written: the first character keeps 2 after the colour
// becomes 6.
TEST_F(ConsoleText, TextColourAppliesFromNowOn) {
  console.locate(1, 1);
  console.setTextColor(2);
  console.printText("a", LineEnd::No);
  console.setTextColor(6);
  console.printText("b", LineEnd::No);
  EXPECT_EQ(screen().cell(1, 1).colour, 2);
  EXPECT_EQ(screen().cell(1, 2).colour, 6);
}

TEST_F(ConsoleText, PrintSpacesTable) {
  struct Case {
    int n;
    int written;
  };
  // Counts from 80 up are taken modulo 80, so 80 writes nothing and 85 writes 5. The negative
  // counts write nothing.
  const Case cases[] = {{0, 0}, {5, 5}, {79, 79}, {80, 0}, {85, 5}, {-1, 0}, {-80, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("printSpaces(" + std::to_string(c.n) + ")");
    console.locate(9, 1);
    // Stars make the written blanks visible and show that the cells after them are untouched.
    console.printText(std::string(80, '*'), LineEnd::No);
    console.locate(9, 1);
    console.printSpaces(c.n);
    expectCursor(9, 1 + c.written);
    EXPECT_EQ(rowText(9), std::string(c.written, ' ') + std::string(80 - c.written, '*'));
  }
}

TEST_F(ConsoleText, PrintUsingWritesTheFieldForm) {
  console.locate(3, 1);
  // The label takes six cells, " = " three and the number field eight, 17 in all, so the cursor
  // ends at 18. 5000 is set to the right of its field behind four blanks.
  console.printUsing("\x8f\x8a\x8e\x9d\x8b\xe0 = ########", 5000,
                     LineEnd::No);  // 所持金 = ########
  expectCursor(3, 18);
  EXPECT_EQ(rowText(3).substr(0, 17), "\x8f\x8a\x8e\x9d\x8b\xe0 =     5000");  // 所持金 =     5000
  EXPECT_EQ(screen().cell(3, 1).kind, CellKind::Lead);
  EXPECT_EQ(screen().cell(3, 2).kind, CellKind::Trail);
}

// A figure rewritten in place: a narrower one leaves nothing of the wider one before it, text
// beyond the widest form stays, and writing the same figure again is no change at all.
TEST_F(ConsoleText, PrintUsingInPlaceLeavesNoOldDigits) {
  constexpr char kField[] = "= ########";
  const auto write = [&](float value) {
    console.locate(3, 1);
    console.printUsingInPlace(kField, value, LineEnd::Yes);
  };
  console.locate(3, 1);
  console.printText(std::string(80, '*'), LineEnd::No);
  // Eleven digits do not fit eight places, so the whole number is printed behind a % sign. This
  // value is exactly representable as a float, so its digits are exact.
  write(25768159232.0f);
  // The figure fills 14 cells and one blank pads it to 15, the length of the exponent form below,
  // the widest here. The 65 stars beyond stay.
  EXPECT_EQ(rowText(3), "= %25768159232" + std::string(1, ' ') + std::string(65, '*'));
  write(0);
  EXPECT_EQ(rowText(3), "=        0" + std::string(5, ' ') + std::string(65, '*'));
  expectCursor(4, 1);
  write(1.0e13f);
  EXPECT_EQ(rowText(3), "= % 1000000E+07" + std::string(65, '*'));
  write(5000);
  // Taken after 5000 has replaced the wider figure, so the second write finds the same cells. The
  // cursor goes to row 3 and back to row 4 in between, and that does not count as a change.
  const std::uint64_t settled = screen().revision;
  write(5000);
  EXPECT_EQ(screen().revision, settled) << "the same figure again changed the screen";
  EXPECT_EQ(rowText(3), "=     5000" + std::string(5, ' ') + std::string(65, '*'));
}

TEST_F(ConsoleText, ClearScreenBlanksTheWindowAndRow25) {
  fillRows();
  console.plot(5, 5, 3);
  console.setTextColor(4);
  // A one-row window separates the rows a clear reaches, 23 and 25, from their neighbours 22 and
  // 24, which must keep their letters.
  console.setScrollWindow(23, 23);
  console.clearScreen();
  expectCursor(23, 1);
  EXPECT_EQ(rowText(23), std::string(80, ' '));
  EXPECT_EQ(rowText(25), std::string(80, ' '));
  // Blanked cells get colour 7, not the current text colour 4.
  EXPECT_EQ(screen().cell(25, 1).colour, 7);
  EXPECT_EQ(rowText(22), rowOf(22)) << "rows outside the window and 25 stay";
  EXPECT_EQ(rowText(24), rowOf(24));
  EXPECT_EQ(screen().pixel(5, 5), 0);
  EXPECT_EQ(screen().textColour, 4) << "the text colour survives a clear";
  EXPECT_EQ(screen().scrollTop, 23);
}

TEST_F(ConsoleText, VisibleChangesBumpTheRevision) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*act)(Console&);
  };
  // The cases run in order on one console, and each finds something to change: clearScreen has the
  // "a" to remove, the scroll pushes the "b" off row 1, and drawBox uses another colour than
  // fillBox. setPalette counts although no cell or pixel value changes.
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
    // Only growth is required, as one operation may raise the revision by more than one.
    EXPECT_GT(screen().revision, before);
  }
}

}  // namespace
}  // namespace kw58::console
