/*
 * Checks a kept record, replays it to bring its game back, and starts a new game where that can't
 * be done. playKeptGame has readKeptRecord check the text line by line, then playContinued runs
 * the game on a ContinuingHost until the live host takes over. What goes wrong before that point
 * becomes a problem text for hooks.refused, except a ProgramExit from an interrupted replay, which
 * goes up. After it, exceptions go up to the caller.
 */
#include "host/recording/kept_game.h"

#include "console/console.h"
#include "host/platform/outside_text.h"
#include "host/recording/continuing_host.h"
#include "host/script/recording_language.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

KeptRecord refuse(const std::string& name, const std::string& problem) {
  return KeptRecord{std::nullopt, name + ": " + problem};
}

// Every line of `text` read once, as the run would read it, and held to the bounds; counts the
// key requests of its replay into `record.requests` and takes the language its head names.
std::string checkLines(std::string_view text, const std::string& name, KeptRecord& record) {
  std::uint64_t polls = 0;
  std::uint64_t lines = 0;
  int lineNumber = 0;
  const char* past = nullptr;  // the bound the record goes past, at lineNumber
  while (!text.empty() && past == nullptr) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos, and npos + 1 would wrap to 0: nothing would be
    // removed and the loop would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::optional<ScriptCommand> command = parseScriptLine(line, name, lineNumber);
    if (!command) {
      // Only lines before the first command can name the language; if several do, the last one
      // counts.
      if (lines != 0) continue;
      if (const auto named = languageOfHeadLine(line)) record.language = named;
      continue;
    }
    if (command->kind == CommandKind::Keys) record.requests += command->keys.size();
    if (command->kind == CommandKind::Polls) {
      // The loop stops at the first line past a bound, so the sum exceeds kMostKeptPolls by at
      // most one line's count.
      polls += command->count;
      record.requests += command->count;
    }
    if (++lines > kMostKeptLines) past = " lines: no game played in the window writes so many";
    if (polls > kMostKeptPolls) past = " polls in all: no game played in the window waits so long";
  }
  if (past == nullptr) return {};
  // Tests polls first because a line that passes both bounds leaves the polls text in `past`;
  // number and text must agree.
  const std::uint64_t bound = polls > kMostKeptPolls ? kMostKeptPolls : kMostKeptLines;
  return name + ":" + std::to_string(lineNumber) + ": more than " + std::to_string(bound) + past;
  return {};
}

// Needs record.script to be set. Gives the game's exit status once the live host has taken over,
// or nothing with `problem` filled in when the record could not be continued.
std::optional<int> playContinued(const GameFunction& game, console::Host& live, KeptRecord record,
                                 const std::string& name, const KeptGameHooks& hooks,
                                 std::string& problem) {
  // The replay uses the record's own language, not the one the caller wants for a new game.
  const console::Language language = record.language.value_or(console::Language::Japanese);
  ContinuingHost continuing(live, std::move(*record.script), hooks.resumed, hooks.replaying,
                            record.requests);
  try {
    console::Console console(hooks.begin(continuing, true, language), language);
    const int status = game(console);
    // A game that returns before the hand-over ended inside its record, so its status is dropped
    // and the end of the function reports it.
    if (continuing.handedOver()) return status;
  } catch (const ScriptError& error) {
    // After the hand-over the player is in the game, so an error is no longer the record's and
    // must not lead to a new game.
    if (continuing.handedOver()) throw;
    problem = error.what();
    return std::nullopt;
  } catch (const console::ProgramExit&) {
    // A break in line entry inside the record: the game ended there. The window closed while
    // the record replayed goes up.
    if (continuing.handedOver() || continuing.interrupted()) throw;
  } catch (const std::exception& error) {
    if (continuing.handedOver()) throw;
    problem = name + ": the game failed while it was brought back (" + error.what() + ")";
    return std::nullopt;
  }
  problem = name + ": the game it holds has ended";
  return std::nullopt;
}

}  // namespace

// The result holds either a script or a problem. The empty check comes first because back() needs
// a character.
KeptRecord readKeptRecord(std::string_view text, std::string_view head, const std::string& name) {
  if (text.empty()) return refuse(name, "it is empty");
  if (text.back() != '\n') return refuse(name, "its last line is cut off");
  const std::string_view first = text.substr(0, text.find('\n'));
  if (first != "# " + std::string(head)) {
    constexpr std::string_view kRecording = " recording";
    if (first.starts_with("# kw58 ") && first.ends_with(kRecording)) {
      // Takes off the leading "# " and the trailing " recording": "# kw58 X recording" has 18
      // characters, and 18 - 2 - 10 leaves the 6 of "kw58 X".
      return refuse(name, "it was written by " +
                              quoteOutside(first.substr(2, first.size() - 2 - kRecording.size())));
    }
    return refuse(name, "it is not a kw58 recording");
  }
  try {
    KeptRecord record;
    record.problem = checkLines(text, name, record);
    if (record.problem.empty()) record.script = ScriptSource::fromText(std::string(text), name);
    return record;
  } catch (const ScriptError& error) {
    // parseScriptLine's errors end up here, so a malformed line is a refusal and not an exception
    // for the caller.
    return KeptRecord{std::nullopt, error.what()};
  }
}

int playKeptGame(const GameFunction& game, console::Host& live,
                 std::optional<std::string_view> kept, std::string_view head,
                 const std::string& name, const KeptGameHooks& hooks, console::Language language) {
  if (kept) {
    KeptRecord record = readKeptRecord(*kept, head, name);
    // Copied before the record is moved into playContinued, which overwrites it if the replay
    // fails.
    std::string problem = record.problem;
    if (record.script) {
      const std::optional<int> status =
          playContinued(game, live, std::move(record), name, hooks, problem);
      if (status) return *status;
    }
    if (hooks.refused) hooks.refused(problem);
  }
  // Reached with no kept game or a refused one. After a failed replay this is the second call of
  // hooks.begin, now with the live host itself and false.
  console::Console console(hooks.begin(live, false, language), language);
  return game(console);
}

}  // namespace kw58::host
