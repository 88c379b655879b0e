// The command line of the kw58 executable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/recording/replay_session.h"
#include "host/script/run_script.h"
#include "host/window/window_options.h"

namespace kw58::app {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;
// What follows the one line about a bad command line, instead of the whole help.
inline constexpr char kTryHelp[] = "Try 'kw58 --help'.";

enum class Mode { Window, Script, Help, Version, Error };

struct Options {
  Mode mode = Mode::Window;
  host::WindowOptions window;
  host::ReplayOptions replay;  // --record and --replay, in the window
  host::ScriptOptions script;
  // Mode::Error: what was wrong, one line without the program name.
  std::string error;
};

// `arguments` excludes the program name.
Options parseOptions(const std::vector<std::string>& arguments);

std::string usageText();
std::string versionText();  // "kw58 <version>"

}  // namespace kw58::app
