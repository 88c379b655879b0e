// The text layer of the screen: what a snapshot's .txt holds and what the page gives assistive
// technology, 25 lines of UTF-8, one per text row.
#pragma once

#include <string>

#include "console/screen_model.h"

namespace kw58::host {

// The text layer: for each row its 80 cells, a single-width character as itself (half-width
// katakana as U+FF61..U+FF9F), a double-width character once for its two cells, a blank cell
// or one half of a broken double-width character as a space; trailing spaces kept, a newline
// after every row. A byte or pair with no character shows as U+FFFD, as the picture shows a
// box for it.
std::string textLayer(const console::ScreenModel& screen);

}  // namespace kw58::host
