/*
 * Keeps a copy of the last differing screen and raises the generation only when a new one looks
 * different.
 */
#include "host/screen_watch.h"

namespace kw58::host {

bool ScreenWatch::sameAsSeen(const console::ScreenModel& screen) const {
  // The cursor's place and colour only show while it is visible (during line entry).
  if (screen.textCursorVisible != seen_.textCursorVisible) return false;
  if (screen.textCursorVisible &&
      (screen.cursorRow != seen_.cursorRow || screen.cursorColumn != seen_.cursorColumn ||
       screen.textColour != seen_.textColour)) {
    return false;
  }
  return screen.palette == seen_.palette && screen.cells == seen_.cells &&
         screen.pixels == seen_.pixels;
}

std::uint64_t ScreenWatch::look(const console::ScreenModel& screen) {
  if (haveSeen_ && screen.revision == seen_.revision) return generation_;
  if (haveSeen_ && sameAsSeen(screen)) {
    // Taking over the revision lets the next look at an unmoved screen return early, without
    // comparing cells and pixels again.
    seen_.revision = screen.revision;
    return generation_;
  }
  // The first look always counts as a change, giving generation 1.
  ++generation_;
  seen_ = screen;
  haveSeen_ = true;
  return generation_;
}

}  // namespace kw58::host
