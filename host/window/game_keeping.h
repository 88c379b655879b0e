// The player's game in the window, kept while it runs (kept_game_file.h) and brought back by
// --continue (host/script/kept_game.h): what the player is told about it, and what is left when
// the program ends. A game left unfinished (the window closed, SIGTERM, SIGHUP, the X server
// gone) stays kept; a game that ended (game over, Q, a break) or failed leaves nothing.
#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "host/common/game_function.h"
#include "host/script/game_recording.h"
#include "host/script/replay_session.h"
#include "host/window/kept_game_file.h"

namespace kw58::host {

class GameKeeping {
 public:
  // With `replay.keep`, opens the kept game's folder (`folder`, keptGameFolder() in the
  // program) and, with `replay.continueGame`, reads the kept game. Whatever stands in the way
  // is told on `err` once and the game is then played as new, or not kept.
  GameKeeping(const ReplayOptions& replay, const std::string& folder, std::ostream& err);

  // Plays `game` on `live` (inside `session`'s --record, when there is one) to its status: the
  // kept game first, when there is one to continue, `continued` called where it goes on live.
  // Leaves the kept game as the run ends, also when it ends by an exception, which goes on up.
  // A new game is in `language`; a continued one in its record's.
  int play(const GameFunction& game, console::Host& live, ReplaySession& session,
           const std::function<void()>& continued,
           console::Language language = console::Language::Japanese);

 private:
  console::Host& begin(console::Host& inner, bool continuing, console::Language language,
                       ReplaySession& session);
  // The run is over: `ended` when the game ended by itself or failed.
  void settle(bool ended);

  const ReplayOptions& replay_;
  std::ostream& err_;
  std::unique_ptr<KeptGameFile> file_;
  std::optional<std::string> kept_;  // the record to continue
  GameRecording recording_;
};

}  // namespace kw58::host
