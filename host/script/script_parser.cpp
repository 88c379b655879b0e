// Reading a `--script` file: every line is checked before the game starts, so a mistake on the
// last line stops the run before anything is played or written.
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "console/key_tokens.h"
#include "host/common/input_file.h"
#include "host/common/sjis.h"
#include "host/platform/outside_text.h"
#include "host/platform/utf8.h"
#include "host/script/picture_hash.h"
#include "host/script/recording_language.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

using console::KeyText;
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words are views into `text`, which must outlive them. A run of blanks counts as one
// separator and no word is ever empty: " a  b " gives "a" and "b".
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The gap between the two ranges holds the single-byte codes 0xA1 to 0xDF, the half-width
// katakana, which keyForCharacter takes as one-byte keys.
bool isShiftJisLead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// One typed character as the key an input method would deliver, or nothing when it has no
// Shift-JIS code that a single key can carry.
std::optional<KeyText> keyForCharacter(std::string_view character) {
  const std::optional<std::string> bytes = utf8ToShiftJis(character);
  if (!bytes) return std::nullopt;
  if (bytes->size() == 1) {
    const auto byte = static_cast<unsigned char>((*bytes)[0]);
    if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) return *bytes;
    return std::nullopt;
  }
  if (bytes->size() == 2 && isShiftJisLead(static_cast<unsigned char>((*bytes)[0]))) return *bytes;
  return std::nullopt;
}

// `character` is one character that splitUtf8 took.
std::string codePointLabel(std::string_view character) {
  const auto code = static_cast<std::uint32_t>(readUtf8(character).code.value());
  // Through stdio, not a string stream: the page does without the streams and their locales.
  char label[16];
  // Four digits at least, more when needed: the longest label, "U+10FFFF", takes nine bytes with
  // its terminating zero.
  std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(code));
  return label;
}

// Two decimal digits at `text`, at most `limit`; -1 otherwise.
int twoDigits(std::string_view text, int limit) {
  if (text.size() != 2) return -1;
  if (text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return -1;
  const int value = (text[0] - '0') * 10 + (text[1] - '0');
  // "59" gives 5 * 10 + 9 = 59, which passes a limit of 59 but gives -1 against the 23 of the
  // hours.
  return value <= limit ? value : -1;
}

std::optional<console::TimeOfDay> parseTime(std::string_view text) {
  // HH:MM:SS.hh
  constexpr std::size_t kLength = 11;
  // The length is tested first, so the fixed positions after it are within the text. With the
  // separators at 2, 5 and 8, the digit pairs start at 0, 3, 6 and 9.
  if (text.size() != kLength || text[2] != ':' || text[5] != ':' || text[8] != '.') {
    return std::nullopt;
  }
  console::TimeOfDay time;
  time.hours = twoDigits(text.substr(0, 2), 23);
  time.minutes = twoDigits(text.substr(3, 2), 59);
  time.seconds = twoDigits(text.substr(6, 2), 59);
  time.hundredths = twoDigits(text.substr(9, 2), 99);
  // A part that is malformed or out of range has come back as -1, so one test here covers all
  // four.
  if (time.hours < 0 || time.minutes < 0 || time.seconds < 0 || time.hundredths < 0) {
    return std::nullopt;
  }
  return time;
}

std::optional<std::uint64_t> parseCount(std::string_view text) {
  std::uint64_t value = 0;
  // from_chars takes neither a sign for an unsigned value nor leading blanks, and reports a number
  // too large for 64 bits as an error. It stops quietly at the first character that is no digit,
  // so `end` must be compared too, or "12x" would pass as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Keeps a snapshot's name from leading out of its directory. An empty name needs no test, since
// splitWords yields none.
bool isGoodSnapName(std::string_view name) {
  if (name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string_view::npos;
}

// Turns one line into its command. It keeps a reference to the file name, so it must not outlive
// the string it was given.
class LineParser {
 public:
  LineParser(const std::string& fileName, int line) : fileName_(fileName), line_(line) {}

  // Does not return, so the code after a failed test in parse can use its optional without testing
  // it again.
  [[noreturn]] void fail(const std::string& message) const {
    throw ScriptError(fileName_ + ":" + std::to_string(line_) + ": " + message);
  }

  ScriptCommand parse(std::string_view text) const {
    ScriptCommand command;
    command.line = line_;
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    // Exactly one blank after the command word is dropped, because for `type` the rest is text to
    // be typed: "type  a" queues a blank and then "a". The other commands work on `arguments`,
    // where extra blanks do not count.
    const std::string_view rest = end < text.size() ? text.substr(end + 1) : std::string_view();
    const std::vector<std::string_view> arguments = splitWords(rest);

    if (word == kKeyCommand) {
      command.kind = CommandKind::Keys;
      if (arguments.empty()) fail("key needs at least one key");
      for (const std::string_view token : arguments) {
        std::optional<KeyText> key = console::keyForToken(token);
        if (!key) fail("unknown key \"" + quoteOutside(token) + "\"");
        command.keys.push_back(std::move(*key));
      }
    } else if (word == "type") {
      // The same kind as `key`, so the runner needs no case of its own for typed text.
      command.kind = CommandKind::Keys;
      if (rest.empty()) fail("type needs the text to type");
      // The whole line was checked to be UTF-8 before it got here.
      const std::vector<std::string_view> characters = splitUtf8(rest).value();
      for (const std::string_view character : characters) {
        // A key text starting with byte 0 is a special key, so NUL cannot be typed.
        if (character == std::string_view("\0", 1)) fail("type cannot deliver U+0000");
        std::optional<KeyText> key = keyForCharacter(character);
        if (!key) {
          fail("\"" + quoteOutside(character) + "\" (" + codePointLabel(character) +
               ") has no Shift-JIS code");
        }
        command.keys.push_back(std::move(*key));
      }
    } else if (word == "clock") {
      command.kind = CommandKind::Clock;
      std::optional<console::TimeOfDay> time;
      // A missing or surplus argument leaves `time` empty and so ends in the same message as a
      // malformed one.
      if (arguments.size() == 1) time = parseTime(arguments[0]);
      if (!time) fail("clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)");
      command.time = *time;
    } else if (word == "wait") {
      command.kind = CommandKind::Wait;
      if (!arguments.empty()) fail("wait takes nothing after it");
    } else if (word == "polls") {
      command.kind = CommandKind::Polls;
      std::optional<std::uint64_t> count;
      if (arguments.size() == 1) count = parseCount(arguments[0]);
      // Zero must be refused: the runner starts its countdown at count - 1, which would wrap round
      // to a huge unsigned number. A count of 1 starts it at 0.
      if (!count || *count < 1 || *count > kPollsLimit) {
        fail("polls needs one count from 1 to " + std::to_string(kPollsLimit));
      }
      command.count = *count;
    } else if (word == "snap") {
      command.kind = CommandKind::Snap;
      if (arguments.size() != 1) fail("snap needs one name");
      if (!isGoodSnapName(arguments[0])) {
        fail("snap name \"" + quoteOutside(arguments[0]) + "\" must be a plain file name");
      }
      command.name = std::string(arguments[0]);
    } else if (word == "check") {
      command.kind = CommandKind::Check;
      std::optional<std::uint64_t> hash;
      if (arguments.size() == 1) hash = parsePictureHash(arguments[0]);
      if (!hash) fail("check needs one hash of 16 lowercase hexadecimal digits");
      command.hash = *hash;
    } else {
      fail("unknown command \"" + quoteOutside(word) + "\"");
    }
    return command;
  }

 private:
  const std::string& fileName_;
  int line_;
};

// A '#' starts a comment only as the first character that is not blank; after a command it belongs
// to the arguments.
bool isIgnored(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  return i == line.size() || line[i] == '#';
}

}  // namespace

std::optional<std::string> scriptLineForKey(const KeyText& key) {
  if (key.empty()) return std::nullopt;
  // A key that has a token is written as a `key` line; `type` is tried only for the others.
  if (const std::optional<std::string> token = console::tokenForKey(key)) {
    // The lead is a whole literal, so its data ends in the terminating zero.
    return kKeyLineLead.data() + *token;
  }
  // What remains to be typed is beyond ASCII: half-width katakana and double-width characters,
  // written as they would be typed, provided that typing them gives these very bytes back.
  if (static_cast<unsigned char>(key[0]) < 0x80) return std::nullopt;
  const std::optional<std::string> character = shiftJisToUtf8(key);
  // An empty result of keyForCharacter also compares unequal to `key`, so one comparison covers
  // both a character that cannot be typed and one that gives other bytes.
  if (!character || keyForCharacter(*character) != key) return std::nullopt;
  return "type " + *character;
}

std::optional<ScriptCommand> parseScriptLine(std::string_view line, const std::string& fileName,
                                             int lineNumber) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Dropped before the length is measured, so the mark does not count towards kLongestLine; a
  // carriage return at the end, removed later, does.
  if (lineNumber == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    line.remove_prefix(kByteOrderMark.size());
  }
  const LineParser parser(fileName, lineNumber);
  if (line.size() > kLongestLine) throw ScriptError(lineTooLongMessage(fileName, lineNumber));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Comes before the test for comments, so a comment must be valid UTF-8 as well. The `type`
  // command relies on it when it takes the value of splitUtf8 unasked.
  if (!splitUtf8(line)) parser.fail("the line is not valid UTF-8");
  if (isIgnored(line)) return std::nullopt;
  return parser.parse(line);
}

Script parseScript(std::string_view text, const std::string& fileName) {
  Script script;
  script.fileName = fileName;
  int lineNumber = 0;
  while (!text.empty()) {
    // Blank lines and comments are counted too, so that the numbers in messages match the file. A
    // newline at the very end does not start another line.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (std::optional<ScriptCommand> command = parseScriptLine(line, fileName, lineNumber)) {
      script.commands.push_back(std::move(*command));
    } else if (script.commands.empty()) {
      // The head lasts until the first command, so a comment after that cannot change the
      // language. Within it the last line that names one holds: a recording's first line sets
      // Japanese, and an options line with "--lang en" after it makes that English.
      if (const auto named = languageOfHeadLine(line)) script.language = named;
    }
  }
  return script;
}

}  // namespace kw58::host
