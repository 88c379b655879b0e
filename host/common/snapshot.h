// Snapshot files of the screen: the picture as a 640 x 400 8-bit RGB PNG and the text layer as
// 25 lines of UTF-8, one per text row.
#pragma once

#include <stdexcept>
#include <string>

#include "console/screen_model.h"

namespace kw58::host {

class SnapshotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text layer: for each row its 80 cells, a single-width character as itself (half-width
// katakana as U+FF61..U+FF9F), a double-width character once for its two cells, a blank cell
// or one half of a broken double-width character as a space; trailing spaces kept, a newline
// after every row. A byte or pair with no character shows as U+FFFD, as the picture shows a
// box for it.
std::string textLayer(const console::ScreenModel& screen);

// Both create or empty the file, never through a symlink, and throw SnapshotError naming the
// file when it cannot be written.
void writeSnapshotPng(const std::string& path, const console::ScreenModel& screen);
void writeTextLayer(const std::string& path, const console::ScreenModel& screen);

}  // namespace kw58::host
