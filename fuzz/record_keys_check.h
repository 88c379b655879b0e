// The recorder's key lines both ways: a key the recorder writes as a line reads back as that very
// key, and every key a script line can give that a keyboard can too (all but a control character
// typed as it stands) has a line that the recorder writes for it and that reads back the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "host/script/script_command.h"

namespace kw58::fuzz {

namespace record_check {

inline const std::string kFileName = "keys.kw58";

inline bool isTypedControl(const console::KeyText& key) {
  if (key.size() != 1) return false;
  const auto byte = static_cast<unsigned char>(key[0]);
  return (byte < 0x20 || byte == 0x7F) && !host::scriptLineForKey(key);
}

// Empty when the line the recorder writes for `key` (if any) is one line that queues exactly it.
inline std::string checkKeyLine(const console::KeyText& key) KW58_FUZZ_NO_COVERAGE {
  const std::optional<std::string> line = host::scriptLineForKey(key);
  if (!line) return {};
  if (line->find_first_of("\r\n") != std::string::npos) {
    return "the line for key " + describeBytes(key) + " is not one line";
  }
  std::optional<host::ScriptCommand> command;
  try {
    command = host::parseScriptLine(*line, kFileName, 2);
  } catch (const host::ScriptError& error) {
    return "the line for key " + describeBytes(key) + " is refused: " + error.what();
  }
  if (!command || command->kind != host::CommandKind::Keys ||
      command->keys != std::vector<console::KeyText>{key}) {
    return "the line " + describeBytes(*line) + " does not queue key " + describeBytes(key);
  }
  return {};
}

}  // namespace record_check

// The first byte chooses a key of one or two bytes from the next ones; the rest is a script line.
inline std::string checkRecordKeys(std::string_view data) KW58_FUZZ_NO_COVERAGE {
  namespace rc = record_check;
  FuzzInput input(data);
  const std::size_t length = input.flag() ? 2 : 1;
  console::KeyText key;
  for (std::size_t i = 0; i < length && !input.empty(); ++i) key += static_cast<char>(input.byte());
  if (std::string problem = rc::checkKeyLine(key); !problem.empty()) return problem;

  const std::string_view line = input.rest();
  std::optional<host::ScriptCommand> command;
  try {
    command = host::parseScriptLine(line, rc::kFileName, 2);
  } catch (const host::ScriptError&) {
    return {};  // the script reader's own fuzzer checks its messages
  }
  if (!command || command->kind != host::CommandKind::Keys) return {};
  for (const console::KeyText& scripted : command->keys) {
    // `type` gives a control character as it stands (0x1C, DEL), which no key of the window
    // gives: the recorder never meets one.
    if (rc::isTypedControl(scripted)) continue;
    if (!host::scriptLineForKey(scripted)) {
      return "the line " + describeBytes(line) + " gives key " + describeBytes(scripted) +
             ", which the recorder has no line for";
    }
    if (std::string problem = rc::checkKeyLine(scripted); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace kw58::fuzz
