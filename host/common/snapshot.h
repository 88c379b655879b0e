// Snapshot files of the screen: the picture as a 640 x 400 8-bit RGB PNG and the text layer as
// 25 lines of UTF-8, one per text row.
#pragma once

#include <stdexcept>
#include <string>

#include "console/screen_model.h"
#include "host/common/text_layer.h"

namespace kw58::host {

class SnapshotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both create or empty the file, never through a symlink, and throw SnapshotError naming the
// file when it cannot be written.
void writeSnapshotPng(const std::string& path, const console::ScreenModel& screen);
void writeTextLayer(const std::string& path, const console::ScreenModel& screen);

}  // namespace kw58::host
