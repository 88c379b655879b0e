// Numeric entry: the prompt, a one-row line editor at the cursor, and the messages for entries
// that are not numbers.
#include <string>

#include "console/console.h"
#include "console/entry_line.h"
#include "console/entry_parser.h"
#include "console/line_entry_texts.h"
#include "console/shift_jis.h"

namespace kw58::console {

namespace {

// The keys offered are a number pad; every other character goes into the line as well.
// clang-format off
constexpr KeyRow kPadKeys[] = {
    {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""},
    {"9", ""}, {"0", ""}, {".", ""}, {"left", ""}, {"right", ""}, {"bs", ""}, {"enter", ""},
};
// clang-format on
constexpr KeyRow kBreakKeys[] = {{"ctrl-c", ""}};
constexpr KeyTable kEntryKeys{"entry", "", "", false, true, kPadKeys, kBreakKeys};

enum class KeyKind { Character, Enter, Backspace, Left, Right, Break, Ignored };

bool isSingleWidthCharacter(std::uint8_t byte) {
  return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
}

KeyKind classify(const KeyText& key) {
  if (kEntryKeys.takes(key, "enter")) return KeyKind::Enter;
  if (kEntryKeys.takes(key, "bs")) return KeyKind::Backspace;
  if (kEntryKeys.takes(key, "ctrl-c")) return KeyKind::Break;
  if (kEntryKeys.takes(key, "left")) return KeyKind::Left;
  if (kEntryKeys.takes(key, "right")) return KeyKind::Right;
  if (key.size() == 1) {
    return isSingleWidthCharacter(static_cast<std::uint8_t>(key[0])) ? KeyKind::Character
                                                                     : KeyKind::Ignored;
  }
  if (key.size() == 2 && isLeadByte(static_cast<std::uint8_t>(key[0]))) {
    return KeyKind::Character;
  }
  return KeyKind::Ignored;
}

}  // namespace

float Console::inputNumber(std::string_view prompt) {
  for (;;) {
    printText(prompt, LineEnd::No);
    const std::string line = readEntryLine();
    lineEnd();
    const ParsedEntry parsed = parseEntry(line);
    if (parsed.outcome == ParsedEntry::Outcome::Number) return parsed.value;
    tell(EntryRefused{parsed.outcome == ParsedEntry::Outcome::Overflow ? EntryRefusal::TooLarge
                                                                       : EntryRefusal::NotANumber});
    // Kept: In a window taller than one row each entry message has a blank row above it
    // Each message has a line end of its own before it, after the entry's line end; the
    // purchase's one-row window blanks everything anyway.
    if (parsed.outcome == ParsedEntry::Outcome::Overflow) {
      lineEnd();
      printText(kOverflowMessage.in(language_), LineEnd::Yes);
    }
    lineEnd();
    printText(kRetryMessage.in(language_), LineEnd::Yes);
  }
}

// The entry stays on the cursor's row: from the cursor to column 80 is its field, and a line
// longer than the field scrolls sideways inside it, so editing never wraps onto (or scrolls) other
// rows. The line itself may hold up to kEntryLineLimit bytes.
std::string Console::readEntryLine() {
  // A prompt that filled its row to column 80 leaves a pending wrap; typing would take it.
  if (screen_.cursorColumn > kTextColumns) lineEnd();
  // A lead byte left dangling by the prompt cannot pair with anything typed.
  screen_.pendingLead = -1;

  const int row = screen_.cursorRow;
  const int firstColumn = screen_.cursorColumn;
  EntryLine line(kEntryLineLimit);
  EntryView view(kTextColumns - firstColumn + 1);

  const auto redraw = [&] {
    const EntryPicture picture = view.draw(line, screen_.textColour);
    for (std::size_t i = 0; i < picture.cells.size(); ++i) {
      cellAt(row, firstColumn + static_cast<int>(i)) = picture.cells[i];
    }
    screen_.cursorRow = row;
    screen_.cursorColumn = firstColumn + picture.cursorOffset;
    touch();
  };
  const auto showCursor = [&](bool visible) {
    screen_.textCursorVisible = visible;
    touch();
  };

  askKeys(&kEntryKeys);
  showCursor(true);
  redraw();
  for (;;) {
    const KeyText key = nextKey(true);
    if (key.empty()) continue;
    ++stats_.keys;
    switch (classify(key)) {
      case KeyKind::Character:
        if (!line.insert(key)) {
          host_.beep();
          continue;
        }
        break;
      case KeyKind::Backspace:
        if (!line.eraseBefore()) continue;
        break;
      case KeyKind::Left:
        if (!line.moveLeft()) continue;
        break;
      case KeyKind::Right:
        if (!line.moveRight()) continue;
        break;
      case KeyKind::Enter:
        showCursor(false);
        askKeys(nullptr);
        return line.text();
      case KeyKind::Break:
        // The message goes on a row of its own and is left standing (no line end after it), so
        // it is still there when the console closes, also in a one-row window.
        showCursor(false);
        lineEnd();
        printText(kBreakMessage.in(language_), LineEnd::No);
        closeConsole();
        throw ProgramExit{0};
      case KeyKind::Ignored:
        continue;
    }
    redraw();
  }
}

KeyTables lineEntryKeyTables() {
  return {&kEntryKeys};
}

}  // namespace kw58::console
