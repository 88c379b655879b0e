/*
 * Plays a game on from a kept recording, or from its start when there is none or it cannot be
 * brought back. The text is checked and parsed first; its script then drives the game through a
 * ContinuingHost until the live host takes over, and the game function's status comes back. A
 * problem met before that hand-over becomes a text for the `refused` hook, and a fresh game
 * follows.
 */
#include "host/script/kept_game.h"

#include "console/console.h"
#include "host/script/continuing_host.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

KeptRecord refuse(const std::string& name, const std::string& problem) {
  return KeptRecord{std::nullopt, name + ": " + problem};
}

// The game brought back through `record`, then played live; nothing when it could not be, with
// the reason in `problem`.
std::optional<int> playContinued(const GameFunction& game, console::Host& live, Script record,
                                 const std::string& name, const KeptGameHooks& hooks,
                                 std::string& problem) {
  // Read before the record is moved into the host below; a record that names no language is played
  // in Japanese.
  const console::Language language = record.language.value_or(console::Language::Japanese);
  ContinuingHost continuing(live, std::move(record), hooks.resumed);
  try {
    console::Console console(hooks.begin(continuing, true, language), language);
    const int status = game(console);
    if (continuing.handedOver()) return status;
  } catch (const ScriptError& error) {
    // After the hand-over the failure belongs to the game the player is in: returning nothing here
    // would make the caller start a second one.
    if (continuing.handedOver()) throw;
    problem = error.what();
    return std::nullopt;
  } catch (const console::ProgramExit&) {
    // A break in line entry inside the record: the game ended there.
    if (continuing.handedOver()) throw;
  } catch (const std::exception& error) {
    if (continuing.handedOver()) throw;
    problem = name + ": the game failed while it was brought back (" + error.what() + ")";
    return std::nullopt;
  }
  problem = name + ": the game it holds has ended";
  return std::nullopt;
}

}  // namespace

KeptRecord readKeptRecord(std::string_view text, std::string_view head, const std::string& name) {
  if (text.empty()) return refuse(name, "it is empty");
  if (text.back() != '\n') return refuse(name, "its last line is cut off");
  const std::string_view first = text.substr(0, text.find('\n'));
  if (first != "# " + std::string(head)) {
    constexpr std::string_view kRecording = " recording";
    if (first.starts_with("# kw58 ") && first.ends_with(kRecording)) {
      // Cuts the leading "# " and the trailing " recording": of the 18 characters in "# kw58 X
      // recording", 18 - 2 - 10 = 6 are kept, "kw58 X".
      return refuse(name, "it was written by " +
                              std::string(first.substr(2, first.size() - 2 - kRecording.size())));
    }
    return refuse(name, "it is not a kw58 recording");
  }
  try {
    return KeptRecord{parseScript(text, name), {}};
  } catch (const ScriptError& error) {
    return KeptRecord{std::nullopt, error.what()};
  }
}

int playKeptGame(const GameFunction& game, console::Host& live,
                 std::optional<std::string_view> kept, std::string_view head,
                 const std::string& name, const KeptGameHooks& hooks, console::Language language) {
  if (kept) {
    KeptRecord record = readKeptRecord(*kept, head, name);
    std::string problem = record.problem;
    if (record.script) {
      const std::optional<int> status =
          playContinued(game, live, std::move(*record.script), name, hooks, problem);
      // Tests that there is a status, not its value, so a game that returned 0 is not played
      // again.
      if (status) return *status;
    }
    if (hooks.refused) hooks.refused(problem);
  }
  console::Console console(hooks.begin(live, false, language), language);
  return game(console);
}

}  // namespace kw58::host
