// Playing a script in-process: the same runner as `kw58 --script`, but snapshots are kept as
// screen models in memory instead of files, so a test can read their text layers and pixels.
//
//   const ScriptResult run = playScript("key g\nwait\nsnap board\n");
//   EXPECT_EQ(run.status, 3);  // used up while the game waits
//   EXPECT_EQ(run.textRow("board", 3), "...");
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "game/flow.h"
#include "host/common/exit_status.h"
#include "host/common/snapshot.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/scripted_play.h"
#include "tests/support/screen_bench.h"

namespace kw58::testing {

struct ScriptResult {
  int status = 0;
  // What the program would write to standard error when the run ends ("FILE:LINE: message" or
  // "kw58: internal error: ..."), without the newline; empty when there was none.
  std::string error;
  std::map<std::string, std::unique_ptr<console::ScreenModel>> snaps;
  std::unique_ptr<console::ScreenModel> finalScreen;
  console::ConsoleStats stats;

  const console::ScreenModel& snap(const std::string& name) const { return *snaps.at(name); }
  // The snapshot's text layer, 25 lines as in NAME.txt.
  std::string text(const std::string& name) const { return host::textLayer(snap(name)); }
  // One row (1..25) of the snapshot's text layer, trailing spaces kept, no newline.
  std::string textRow(const std::string& name, int row) const { return textRowOf(snap(name), row); }
};

inline int playRealGame(console::Console& console) {
  return game::runFlow(console);
}

// Parses `scriptText` (a ScriptError on a bad line is reported in `error` with status 2, as
// the program would) and plays it against `game`, by default the whole program.
inline ScriptResult playScript(std::string_view scriptText,
                               const host::GameFunction& game = playRealGame,
                               const std::string& fileName = "test.script") {
  ScriptResult result;
  host::Script script;
  try {
    script = host::parseScript(scriptText, fileName);
  } catch (const host::ScriptError& error) {
    result.status = host::exitStatus(host::ExitStatus::UsageError);
    result.error = error.what();
    return result;
  }
  host::HeadlessHost headless;
  console::Console console(headless);
  host::ScriptRunner runner(std::move(script), host::clockSetter(headless),
                            [&result](const std::string& name, const console::ScreenModel& screen) {
                              result.snaps[name] = std::make_unique<console::ScreenModel>(screen);
                            });
  host::feedFrom(headless, runner);
  std::ostringstream err;
  result.status = host::playScripted(game, console, runner, headless, err, {});
  result.error = err.str();
  if (!result.error.empty() && result.error.back() == '\n') result.error.pop_back();
  result.finalScreen = std::make_unique<console::ScreenModel>(console.screen());
  result.stats = console.stats();
  return result;
}

}  // namespace kw58::testing
