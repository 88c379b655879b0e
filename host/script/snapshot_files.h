// The files scripts write: the snapshots `snap` lines ask for and the picture of the screen a
// failed `check` found.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "console/screen_model.h"
#include "host/script/script_runner.h"

namespace kw58::host {

// How snapshot files meet the files already in their directory: `--script` writes DIR/NAME.png
// as its script names it; a replay, a file someone may have sent the player, never replaces a
// file there (NAME-2.png, ... as F12's pictures) and names every file it wrote.
enum class ExistingFiles { Replace, Keep };

// Writes the snapshots of `snap` lines into `directory` as NAME.png and NAME.txt; with
// ExistingFiles::Keep the names written go to `report` ("kw58: snap NAME: NAME-2.png
// NAME-2.txt").
ScriptRunner::SnapFunction snapshotWriter(const std::filesystem::path& directory,
                                          ExistingFiles existing = ExistingFiles::Replace,
                                          std::ostream* report = nullptr);

// The screen a failed check found, as DIRECTORY/LINE.png (with ExistingFiles::Keep under a free
// name, which `err` is told); a failure to write it is reported on `err` and does not hide the
// check's own message.
void writeCheckPicture(const std::filesystem::path& directory, int line,
                       const console::ScreenModel& screen, std::ostream& err,
                       ExistingFiles existing = ExistingFiles::Replace);

}  // namespace kw58::host
