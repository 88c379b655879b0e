// A script played headless to the end of the run: the game on a console whose headless host
// the runner feeds, and the exit status that run ends with.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "console/console.h"
#include "host/common/game_function.h"
#include "host/script/headless_host.h"
#include "host/script/script_runner.h"
#include "host/script/snapshot_files.h"

namespace kw58::host {

// Plays `game` on `console`, whose headless `host` the `runner` feeds, to its exit status: a
// failed check ends with ExitStatus::CheckFailed, its message and its picture in `pictureDir`
// (none when it is empty), any other ScriptError with ExitStatus::UsageError and its message,
// anything else as every host ends a run (host/common/exit_status.h). Once the game has closed its
// console, the checks recorded after its end are verified. Messages go to `err`. `existing`
// says how the failed check's picture meets a file of its name (snapshot_files.h).
int playScripted(const GameFunction& game, console::Console& console, ScriptRunner& runner,
                 const HeadlessHost& host, std::ostream& err,
                 const std::filesystem::path& pictureDir,
                 ExistingFiles existing = ExistingFiles::Replace);

}  // namespace kw58::host
