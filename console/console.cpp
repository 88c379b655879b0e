// Set-up, clearing, and the text state the game changes directly: colour, cursor, scroll window
// and palette.
#include "console/console.h"

#include <algorithm>
#include <string>

#include "console/limits.h"

namespace kw58::console {

namespace {

constexpr int kTextColourCount = 8;
constexpr int kPaletteValueMax = 0xFFF;
constexpr int kInitialScrollBottom = 24;
constexpr std::uint8_t kBlankColour = 7;

}  // namespace

Console::Console(Host& host, Language language) : host_(host), language_(language) {}

void Console::initScreen() {
  screen_.pixels.fill(0);
  screen_.palette = kDefaultPalette;
  screen_.cells.fill(TextCell{});
  screen_.textColour = kBlankColour;
  screen_.scrollTop = 1;
  screen_.scrollBottom = kInitialScrollBottom;
  screen_.cursorRow = 1;
  screen_.cursorColumn = 1;
  screen_.pendingLead = -1;
  screen_.textCursorVisible = false;
  touch();
  // First of all the host hears the language the screens will be in.
  tell(ScreensLanguage{language_});
  host_.open(screen_);
  open_ = true;
}

// Safe to reach twice (a break during line entry closes the console before the program's own
// end does): the host is closed once.
void Console::closeConsole(GameEnd how) {
  if (!open_) return;
  open_ = false;
  askKeys(nullptr);
  host_.close(how);
}

void Console::clearScreen() {
  const TextCell blank{' ', kBlankColour, CellKind::Single};
  const auto blankRow = [&](int row) {
    for (int column = 1; column <= kTextColumns; ++column) setCell(row, column, blank);
  };
  for (int row = screen_.scrollTop; row <= screen_.scrollBottom; ++row) blankRow(row);
  blankRow(kTextRows);
  if (std::any_of(screen_.pixels.begin(), screen_.pixels.end(),
                  [](std::uint8_t p) { return p != 0; })) {
    screen_.pixels.fill(0);
    touch();
  }
  screen_.cursorRow = screen_.scrollTop;
  screen_.cursorColumn = 1;
  if (screen_.textCursorVisible) touch();
}

void Console::setTextColor(int colour) {
  checkRange("setTextColor", "colour", colour, 0, kTextColourCount - 1);
  screen_.textColour = static_cast<std::uint8_t>(colour);
  // The entry cursor is drawn in the text colour.
  if (screen_.textCursorVisible) touch();
}

void Console::locate(int row, int column) {
  const bool inWindow = row >= screen_.scrollTop && row <= screen_.scrollBottom;
  if (!inWindow && row != kTextRows) {
    fail("locate", "row " + std::to_string(row) + " outside the scroll window " +
                       std::to_string(screen_.scrollTop) + ".." +
                       std::to_string(screen_.scrollBottom) + " and row 25");
  }
  checkRange("locate", "column", column, 1, kTextColumns);
  screen_.cursorRow = row;
  screen_.cursorColumn = column;
  // The cursor is only seen during line entry; a hidden cursor moving changes nothing visible.
  if (screen_.textCursorVisible) touch();
}

void Console::setScrollWindow(int top, int bottom) {
  if (top < 1 || bottom < top || bottom > kTextRows) {
    fail("setScrollWindow", "rows " + std::to_string(top) + ".." + std::to_string(bottom) +
                                " not within 1 <= top <= bottom <= 25");
  }
  screen_.scrollTop = top;
  screen_.scrollBottom = bottom;
  screen_.cursorRow = top;
  screen_.cursorColumn = 1;
  if (screen_.textCursorVisible) touch();
}

void Console::setScrollWindow() {
  setScrollWindow(1, kTextRows);
}

void Console::setPalette(int entry, int value) {
  checkRange("setPalette", "entry", entry, 0, kPaletteSize - 1);
  checkRange("setPalette", "value", value, 0, kPaletteValueMax);
  PaletteValue& slot = screen_.palette[static_cast<std::size_t>(entry)];
  if (slot == value) return;
  slot = static_cast<PaletteValue>(value);
  touch();
}

}  // namespace kw58::console
