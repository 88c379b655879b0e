// The script language's commands as the reader gives them, and the mistakes it reports.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/language.h"

namespace kw58::host {

// A mistake in the script, found while reading it or while it runs. what() is the whole
// message, "FILE:LINE: message".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A `check` line found a screen other than the recorded one: "FILE:LINE: the screen differs
// from the recorded one".
class CheckFailed : public ScriptError {
 public:
  CheckFailed(const std::string& message, int line) : ScriptError(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// A wait that has not settled after this many key requests never will.
inline constexpr std::uint64_t kWaitRequestLimit = 1'000'000;
inline constexpr std::uint64_t kPollsLimit = 1'000'000'000;

// Words of the script language that the page reads in a record too (tools/page_constants.cpp):
// a `key` line's start, a comment's, and the comment that closes a recorded game ("# end: HOW").
inline constexpr std::string_view kKeyLineLead = "key ";
inline constexpr std::string_view kKeyCommand = kKeyLineLead.substr(0, kKeyLineLead.size() - 1);
inline constexpr std::string_view kCommentLead = "# ";
inline constexpr std::string_view kEndComment = "end: ";

enum class CommandKind { Keys, Clock, Wait, Polls, Snap, Check };

struct ScriptCommand {
  CommandKind kind = CommandKind::Keys;
  int line = 0;
  std::vector<console::KeyText> keys;  // Keys: from `key` and `type`
  console::TimeOfDay time{};           // Clock
  std::uint64_t count = 0;             // Polls
  std::string name;                    // Snap
  std::uint64_t hash = 0;              // Check
};

struct Script {
  std::string fileName;
  std::vector<ScriptCommand> commands;
  // The screens' language its head's options line names (a recording's), if it has that line.
  std::optional<console::Language> language;
};

// The script line that queues exactly `key` ("key g", "key enter", "type ｱ"), or nothing when
// no line can.
std::optional<std::string> scriptLineForKey(const console::KeyText& key);

// One line of a script: its command, or nothing for a blank line or a comment. `lineNumber` 1
// also drops a byte order mark. Throws ScriptError "FILE:LINE: message" for a mistake.
std::optional<ScriptCommand> parseScriptLine(std::string_view line, const std::string& fileName,
                                             int lineNumber);

// Reads the whole script; the first mistake throws ScriptError naming its line.
Script parseScript(std::string_view text, const std::string& fileName);

}  // namespace kw58::host
