// Any file content given to `--script`: it is either read into commands that a small game can be
// played with to the end, or refused with one message "FILE:LINE: message" naming a line the
// file has.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "host/common/exit_status.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"

namespace kw58::fuzz {

namespace script_check {

inline const std::string kFileName = "fuzz.script";
// Bound the small game, so that a `polls 1000000000` line costs no more than any other: its own
// loop asks for a bounded number of keys, and line entry, which asks until a number comes, is
// cut off after a bounded number of requests in all.
inline constexpr int kGamePolls = 2000;
inline constexpr int kRequestLimit = 20000;
struct RequestLimitReached {};

// Empty when `message` is "fuzz.script:LINE: text" with LINE one of the file's lines.
inline std::string checkErrorMessage(std::string_view message, std::size_t lines) {
  const std::string bad = "script error \"" + std::string(message) + "\": ";
  const std::string head = kFileName + ":";
  if (message.substr(0, head.size()) != head) return bad + "does not start with the file name";
  std::size_t i = head.size();
  std::size_t line = 0;
  const std::size_t digitsStart = i;
  while (i < message.size() && message[i] >= '0' && message[i] <= '9' && i - digitsStart < 9) {
    line = line * 10 + static_cast<std::size_t>(message[i] - '0');
    ++i;
  }
  if (i == digitsStart || message[digitsStart] == '0') return bad + "no line number";
  if (line < 1 || line > lines) return bad + "names a line the file does not have";
  if (message.substr(i, 2) != ": " || message.size() == i + 2) return bad + "no message";
  if (message.find('\n') != std::string_view::npos) return bad + "runs over more than one line";
  return {};
}

// A game that only asks for keys and does a little with them: enough to carry out every kind
// of script line, bounded so that any script ends quickly.
inline int smallGame(console::Console& console) {
  console.initScreen();
  for (int poll = 0; poll < kGamePolls; ++poll) {
    const console::KeyText key = console.pollKey();
    if (key == "q") break;
    if (key == "p") (void)console.inputNumber("? ");
    if (key == "r") {
      console.reseedFromClock();
      (void)console.randomUnit();
    }
    if (key == "d") console.busyDelay(10);
    if (key.size() == 1 && key[0] >= ' ' && key[0] < 0x7F) {
      console.printText(key, console::LineEnd::No);
    }
  }
  console.clearScreen();
  console.closeConsole();
  return 0;
}

}  // namespace script_check

// Empty when the script text is either refused properly or read and played to its end.
inline std::string checkScriptReader(std::string_view text) {
  namespace sc = script_check;
  const std::size_t lines =
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  host::Script script;
  try {
    script = host::parseScript(text, sc::kFileName);
  } catch (const host::ScriptError& error) {
    return sc::checkErrorMessage(error.what(), lines);
  }

  int previous = 0;
  for (const host::ScriptCommand& command : script.commands) {
    if (command.line <= previous || static_cast<std::size_t>(command.line) > lines) {
      return "command on line " + std::to_string(command.line) + " out of order or past the end";
    }
    previous = command.line;
    if (command.kind == host::CommandKind::Keys) {
      if (command.keys.empty()) return "a key line without keys";
      for (const console::KeyText& key : command.keys) {
        if (key.empty() || key.size() > 2) return "a key text of " + std::to_string(key.size());
      }
    }
    if (command.kind == host::CommandKind::Snap &&
        (command.name.empty() || command.name.find('/') != std::string::npos)) {
      return "snap name \"" + command.name + "\" is not a plain file name";
    }
  }

  host::HeadlessHost host;
  console::Console console(host);
  std::vector<std::string> snaps;
  host::ScriptRunner runner(
      std::move(script), host::clockSetter(host),
      [&](const std::string& name, const console::ScreenModel&) { snaps.push_back(name); });
  int requests = 0;
  host.setFeed([&](const console::KeyRequest& request, const console::ScreenModel& screen,
                   console::KeyQueue& keys) {
    if (++requests > sc::kRequestLimit) throw sc::RequestLimitReached{};
    if (runner.feed(request, screen, keys) == host::ScriptRunner::Fed::UsedUp)
      throw host::programExit(host::ExitStatus::EndedWhileWaiting);
  });
  try {
    sc::smallGame(console);
  } catch (const sc::RequestLimitReached&) {
    // A long `polls` line met line entry, which keeps asking: the script is still running.
  } catch (const console::ProgramExit& exit) {
    // Used up while the game waited, or Ctrl-C in line entry.
    if (exit.status != host::exitStatus(host::ExitStatus::EndedWhileWaiting) && exit.status != 0) {
      return "the run ended with status " + std::to_string(exit.status);
    }
  } catch (const host::ScriptError& error) {
    return sc::checkErrorMessage(error.what(), lines);
  }
  return {};
}

}  // namespace kw58::fuzz
