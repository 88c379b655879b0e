// What the input method is composing during line entry, and how the window shows it: at the
// entry cursor, in the game's own font and the text colour, underlined, with the blinking cursor
// at the composition's caret. It is drawn into a copy of the screen that only the window shows;
// the game's screen, snapshots and replays never contain it.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_model.h"

namespace kw58::host {

struct Composition {
  std::string utf8;  // the text being composed (the input method's preedit)
  int caret = 0;     // the caret, in characters from the start of `utf8`

  bool empty() const { return utf8.empty(); }
  friend bool operator==(const Composition&, const Composition&) = default;
};

// The palette entry whose colour lies nearest the text colour `textColour` (0..7): the graphics
// layer has no other way to show a line in the colour of the text above it.
int nearestPaletteEntry(const console::ScreenModel& screen, int textColour);

// Writes `composition` into `shown` from its text cursor onwards, as far as the row holds it
// (a character that no longer fits and any without a Shift-JIS code are left out), draws the
// underline on the cells' lowest pixel row and moves the cursor to the caret.
void drawComposition(const Composition& composition, console::ScreenModel& shown);

}  // namespace kw58::host
