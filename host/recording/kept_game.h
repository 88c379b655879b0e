// A kept game: the recording a host keeps while the game runs (the window's
// $XDG_STATE_HOME/kw58/last.kw58; the page's storage), in the `--record` format, so that a game
// left unfinished can be continued. Continuing replays the record with no delays, every check
// verified, and then hands the same running game to the live host. No file access in here: the
// record comes in as text and the new one goes out through the hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/language.h"
#include "host/common/game_function.h"
#include "host/recording/continuing_host.h"
#include "host/script/script_command.h"
#include "host/script/script_source.h"

namespace kw58::host {

// Bounds of a record that a person's game can have written: a waiting screen asks for a key
// at most a hundred times a second (line entry), so ten million empty requests are more than a
// day of waiting (50 ms to replay); a race writes some 35 lines, so 100000 lines are near 3000
// races in one unfinished game. A record past them is refused at its line, before anything of
// it is played. Outside line entry the replay also counts the requests as they go by
// (kMostKeptRequestsAwayFromEntry, host/recording/continuing_host.h), so that continuing any
// record takes a bounded time: about 1.1 s per MB of checked keys here, 1.5 s at most for the
// empty requests (bench/continue_bench.cpp).
inline constexpr std::uint64_t kMostKeptPolls = 10'000'000;
inline constexpr std::uint64_t kMostKeptLines = 100'000;

// The record as a script, or why it cannot be continued (one line naming `name`).
struct KeptRecord {
  std::optional<ScriptSource> script;
  std::string problem;
  // The key requests its replay takes, about: its polls and its keys.
  std::uint64_t requests = 0;
  // The screens' language its head names (host/script/recording_language.h), if it does.
  std::optional<console::Language> language = std::nullopt;
};

// Reads `text` as a kept game: whole lines only (a record cut in the middle of a line is
// refused), the first of them "# " + `head` (written by this very version: another one may
// draw other screens), a valid script within the bounds above. `name` is shown as it is (the
// caller quotes a file name).
KeptRecord readKeptRecord(std::string_view text, std::string_view head, const std::string& name);

struct KeptGameHooks {
  // Starts the record of a game and returns the host the console should use: `inner` itself, or
  // a recorder around it. Called before the game starts, `continuing` when it is the kept game
  // brought back, and again with the live host when that cannot be done and a new game starts;
  // `language` is the game's screens' (the kept record's, or the new game's), which its record
  // must name.
  std::function<console::Host&(console::Host& inner, bool continuing, console::Language language)>
      begin;
  // The kept game was brought back: the live host has it from here.
  std::function<void()> resumed;
  // The kept game cannot be continued, for the reason given; a new game follows.
  std::function<void(const std::string& problem)> refused;
  // Called now and then while the record replays (ContinuingHost::Replaying); a ProgramExit it
  // throws ends the run there and goes up.
  ContinuingHost::Replaying replaying;
};

// Plays `game` to its status on the live host. With a `kept` record (its text, read with
// readKeptRecord against `head` and `name`) the game is first brought back through it; a
// record that cannot be read, that holds the game's end, or that does not replay to its last
// line (a check differs, a line cannot be carried out, the game fails inside it) is refused and
// a new game is played instead, so that no screen of a record that went wrong is ever shown.
// The kept game is brought back in the language its record names (Japanese when it names none);
// a new game is in `language`. What the live host throws (the window closed) goes up.
int playKeptGame(const GameFunction& game, console::Host& live,
                 std::optional<std::string_view> kept, std::string_view head,
                 const std::string& name, const KeptGameHooks& hooks,
                 console::Language language = console::Language::Japanese);

// What a kept game holds, found by replaying it headless to its end as continuing does: where
// it stands (money, race), or why it cannot be continued (kept_game_summary.cpp: the window's
// question; the page has no use for it).
struct KeptSummary {
  bool continues = false;
  double money = 0;
  int race = 0;
  std::string problem;
};
KeptSummary summarizeKeptGame(const GameFunction& game, std::string_view kept,
                              std::string_view head, const std::string& name,
                              const ContinuingHost::Replaying& replaying = {});

}  // namespace kw58::host
