// The record the window keeps of a player's game: `player` (a script standing in for the person
// at the keyboard) plays the real game headless, recorded from its start; where the script is
// used up the record ends as when the window is closed there. For the benchmarks and the test
// tools that need a kept game of a given shape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "game/flow.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_runner.h"

namespace kw58::testing {

// `head`: the record's first comment lines, without "# " (recordingHead(version) first, for a
// record to continue).
inline std::string keptRecordOf(std::string_view player, const std::vector<std::string>& head) {
  host::HeadlessHost live;
  host::ScriptRunner runner(host::parseScript(player, "player"), host::clockSetter(live),
                            [](const std::string&, const console::ScreenModel&) {});
  host::feedFrom(live, runner);
  std::string text;
  host::Recorder recorder([&](std::string_view line) { (text += line) += '\n'; });
  recorder.head(head);
  host::RecordingHost host(live, recorder);
  console::Console console(host);
  try {
    game::runFlow(console);
  } catch (const console::ProgramExit&) {
    // The player's script is used up: the recording host has ended the record there.
  }
  return text;
}

}  // namespace kw58::testing
