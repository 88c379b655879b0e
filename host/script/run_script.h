// The whole of `kw58 --script`: the script read from its file, played headless, its snapshots
// written, and the counters of `--stats`.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/language.h"
#include "host/common/game_function.h"

namespace kw58::host {

struct ScriptOptions {
  std::string scriptPath;
  std::string outDir = ".";
  // --out was given: its names are written as the script asks. Without it the snapshots go
  // into the current directory, where a file someone sent may sit beside the player's own:
  // none is ever replaced (ExistingFiles::Keep).
  bool outGiven = false;
  bool stats = false;
  // --lang: the screens' language, where the script's head names none (a recording's does).
  std::optional<console::Language> language;
};

// The language a game played from `recorded` (what a recording's head names, if anything) is
// shown in when the player asked for `asked` (if anything): the recording's, so that it replays
// as it was made; a note goes to `err` when the player asked for another one.
console::Language languageOfReplay(std::optional<console::Language> recorded,
                                   std::optional<console::Language> asked, const std::string& name,
                                   std::ostream& err);

// Reads the script, runs `game` on a headless console fed by it and returns the exit status.
// Errors go to `err`; a failed check also writes DIR/LINE.png.
int runScript(const ScriptOptions& options, const GameFunction& game, std::ostream& err);

// Writes the `--stats` counters, one "name value" a line.
void printStats(const console::ConsoleStats& stats, std::ostream& out);

}  // namespace kw58::host
