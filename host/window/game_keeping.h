// The player's game in the window, kept while it runs (kept_game_file.h) and brought back by
// --continue (host/recording/kept_game.h): what the player is asked and told about it, and what is
// left when the program ends. A game left unfinished (the window closed, SIGTERM, SIGHUP, the X
// server gone) stays kept; a game that ended (game over, Q, a break) or failed leaves nothing.
// A kept game is never destroyed unasked: one that cannot be continued, or that a new game
// takes the place of, is set aside beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/common/game_function.h"
#include "host/recording/continuing_host.h"
#include "host/recording/game_recording.h"
#include "host/recording/replay_session.h"
#include "host/window/kept_game_file.h"

namespace kw58::host {

// The player's answer to "continue the kept game?".
enum class KeptGameAnswer { Continue, NewGame, Closed, Unavailable };
using AskAboutKeptGame = std::function<KeptGameAnswer(const std::string& question)>;

// "A game was left unfinished (money N, race R). Continue it?"
std::string keptGameQuestion(double money, int race);

class GameKeeping {
 public:
  // With `replay.keep`, opens the kept game's folder (`folder`, keptGameFolder() in the
  // program) and reads the kept game. Whatever stands in the way is told on `err` once and the
  // game is then played as new, or not kept.
  GameKeeping(const ReplayOptions& replay, const std::string& folder, std::ostream& err);

  // Before the window opens, on a plain start (neither --continue nor --new) with a game kept:
  // replays it headless to learn where it stands and asks the player through `ask`. A record
  // that cannot be continued is not offered. Returns false when the player closed the question
  // without an answer: the program ends, the kept game untouched. `replaying` as in
  // ContinuingHost. Without it a plain start plays a new game, the kept one set aside.
  bool decide(const GameFunction& game, const AskAboutKeptGame& ask,
              const ContinuingHost::Replaying& replaying);

  // Plays `game` on `live` (inside `session`'s --record, when there is one) to its status: the
  // kept game first, when there is one to continue, `continued` called where it goes on live.
  // Leaves the kept game as the run ends, also when it ends by an exception, which goes on up.
  // A new game is in `language`; a continued one in its record's.
  int play(const GameFunction& game, console::Host& live, ReplaySession& session,
           const std::function<void()>& continued, const ContinuingHost::Replaying& replaying,
           console::Language language = console::Language::Japanese);

 private:
  console::Host& begin(console::Host& inner, bool continuing, console::Language language,
                       ReplaySession& session);
  // A new game begins: whatever is kept is set aside first, with why_ as the message; false
  // when it cannot be, and the game is then not kept.
  bool setAsideForNewGame();
  // The run is over: `ended` when the game ended by itself or failed.
  void settle(bool ended);

  const ReplayOptions& replay_;
  std::ostream& err_;
  std::unique_ptr<KeptGameFile> file_;
  std::optional<std::string> kept_;     // the record to continue
  std::optional<std::string> offered_;  // the record a plain start asks about (decide)
  // Said when the kept game is set aside for a new one: why it gives way (the line's start).
  std::string why_;
  GameRecording recording_;
};

}  // namespace kw58::host
