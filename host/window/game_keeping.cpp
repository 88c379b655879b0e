/*
 * Carries a kept game through one run, from reading it to leaving the folder as the run's end
 * requires. The constructor loads the record into kept_ (to continue) or offered_ (to ask about).
 * decide, which has to run before play, moves an accepted offer into kept_, and play gives kept_
 * to playKeptGame with hooks that call back into begin. why_ gathers the reason that is printed
 * when the old game gives way to a new one. A null file_ means this run keeps nothing, and the
 * game is then played without a kept record.
 */
#include "host/window/game_keeping.h"

#include "console/console.h"
#include "host/recording/kept_game.h"
#include "host/script/recording_language.h"

namespace kw58::host {
namespace {

// Cuts the spaces around the formatted number so that it sits in a sentence: " 500 " becomes
// "500". A text of spaces alone comes back as it is, because npos is no start for substr.
std::string moneyText(double money) {
  std::string text = console::formatNumber(static_cast<float>(money));
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? text : text.substr(first, last - first + 1);
}

}  // namespace

std::string keptGameQuestion(double money, int race) {
  return "A game was left unfinished (money " + moneyText(money) + ", race " +
         std::to_string(race) + "). Continue it?";
}

GameKeeping::GameKeeping(const ReplayOptions& replay, const std::string& folder, std::ostream& err)
    : replay_(replay), err_(err) {
  if (!replay.keep) return;
  try {
    // A throw here leaves file_ null, so a folder that cannot be opened or locked costs the
    // keeping and not the game.
    file_ = std::make_unique<KeptGameFile>(folder, err);
  } catch (const KeptGameUnavailable& error) {
    err_ << "kw58: this game is not kept (" << error.what() << ")"
         << (replay.continueGame ? "; nothing is continued, a new game starts" : "") << "\n";
    return;
  }
  KeptGameFile::Reading reading = file_->read();
  // The order of the cases matters: --new wins even over a record that could not be read. why_ may
  // be set here with nothing kept, which does no harm, since setAsideForNewGame returns before
  // printing it when no file has the name.
  if (replay.newGame) {
    why_ = "kw58: a new game (--new)";
  } else if (!reading.problem.empty()) {
    why_ = "kw58: the kept game cannot be continued (" + reading.problem + ")";
  } else if (replay.continueGame && !reading.text) {
    err_ << "kw58: no game is kept in " << file_->shownPath() << "; a new game starts\n";
  } else if (reading.text) {
    // Continued at once with --continue; a plain start asks first (decide).
    (replay.continueGame ? kept_ : offered_) = std::move(reading.text);
    why_ = "kw58: a new game";
  }
}

bool GameKeeping::decide(const GameFunction& game, const AskAboutKeptGame& ask,
                         const ContinuingHost::Replaying& replaying) {
  if (file_ == nullptr || !offered_) return true;
  std::optional<std::string> offered = std::move(offered_);
  // A moved-from optional still counts as holding a value, so without this reset a second decide
  // would ask again about an emptied record.
  offered_.reset();
  const std::string head = replay_.header.empty() ? std::string() : replay_.header.front();
  const KeptSummary summary =
      summarizeKeptGame(game, *offered, head, file_->shownPath(), replaying);
  if (!summary.continues) {
    // Never offered: the new game sets it aside, saying why.
    why_ = "kw58: the kept game cannot be continued (" + summary.problem + ")";
    // kept_ is still empty here, which is what makes play start a new game.
    return true;
  }
  switch (ask(keptGameQuestion(summary.money, summary.race))) {
    case KeptGameAnswer::Continue:
      kept_ = std::move(offered);
      return true;
    case KeptGameAnswer::NewGame:
      why_ = "kw58: a new game";
      return true;
    case KeptGameAnswer::Closed:
      err_ << "kw58: no answer; the kept game stays in " << file_->shownPath() << "\n";
      return false;
    case KeptGameAnswer::Unavailable:
      err_ << "kw58: the question could not be shown; the kept game is continued\n";
      // With no answer to go by, the record takes the same path as under Continue, so it is not
      // set aside.
      kept_ = std::move(offered);
      return true;
  }
  return true;
}

// Needs a non-null file_, which begin checks first. On failure it resets file_, which turns off
// keeping for the rest of the run and leaves the old record under its name.
bool GameKeeping::setAsideForNewGame() {
  if (!file_->holdsGame()) return true;
  try {
    const std::string where = file_->setAside();
    err_ << (why_.empty() ? "kw58: a new game" : why_) << "; the kept game is set aside in "
         << where << "\n";
    return true;
  } catch (const KeptGameUnavailable& error) {
    err_ << "kw58: this game is not kept (" << error.what() << "); the kept game stays in "
         << file_->shownPath() << "\n";
    file_.reset();
    return false;
  }
}

console::Host& GameKeeping::begin(console::Host& inner, bool continuing, console::Language language,
                                  ReplaySession& session) {
  // An earlier recording is stopped before anything else, because its line callback holds a plain
  // pointer to the file that the steps below may reset.
  recording_.stop();
  if (file_ == nullptr) return session.around(inner);
  // A new game never takes the kept one's place: that is set aside first.
  if (!continuing && !setAsideForNewGame()) return session.around(inner);
  try {
    file_->begin();
  } catch (const KeptGameUnavailable& error) {
    err_ << "kw58: this game is not kept (" << error.what() << ")\n";
    file_.reset();
    return session.around(inner);
  }
  KeptGameFile* file = file_.get();
  // The kept record names the language of the game it holds, which a continued one keeps.
  console::Host& recorded = recording_.begin(
      inner, [file](std::string_view line) { file->writeLine(line); },
      headInLanguage(replay_.header, language));
  // A continued game becomes the kept one once it was brought back whole; a new one at once.
  if (!continuing) file_->takeOver();
  return session.around(recorded);
}

void GameKeeping::settle(bool ended) {
  if (file_ == nullptr) return;
  // A game that had already ended when the window was closed is dropped too, although the run
  // ended by ProgramExit.
  if (ended || recording_.gameEnded()) {
    file_->drop();
    return;
  }
  // Asked before finish, which closes the writer: failed() is false once there is no writer.
  if (file_->failed()) {
    err_ << "kw58: the kept game in " << file_->shownPath()
         << " stops where its record could not be written; --continue brings it back to there\n";
  }
  file_->finish();
}

int GameKeeping::play(const GameFunction& game, console::Host& live, ReplaySession& session,
                      const std::function<void()>& continued,
                      const ContinuingHost::Replaying& replaying, console::Language language) {
  // Copied now because begin may reset file_ before the name is needed in a message.
  const std::string name = file_ != nullptr ? file_->shownPath() : std::string();
  // The hooks capture this call's locals and parameters by reference, so they must not be used
  // after play returns.
  const KeptGameHooks hooks{
      [&](console::Host& inner, bool continuing, console::Language gameLanguage) -> console::Host& {
        return begin(inner, continuing, gameLanguage, session);
      },
      [&] {
        if (file_ != nullptr) file_->takeOver();
        err_ << "kw58: continued the game kept in " << name << "\n";
        if (continued) continued();
      },
      [&](const std::string& problem) {
        // Replaces the reason set earlier, so a new game begun after this says what was wrong with
        // the record when it sets it aside.
        why_ = "kw58: the kept game cannot be continued (" + problem + ")";
      },
      replaying};
  try {
    const std::string head = replay_.header.empty() ? std::string() : replay_.header.front();
    const int status = playKeptGame(game, live, kept_, head, name, hooks, language);
    settle(true);
    return status;
  } catch (const console::ProgramExit&) {
    // The window was closed (SIGTERM and SIGHUP close it too), or a break ended the game.
    settle(false);
    throw;
  } catch (...) {
    // Both recorders hear of the failure before settle closes and removes the file that the kept
    // record is written to.
    session.gameFailed();
    recording_.gameFailed();
    settle(true);
    throw;
  }
}

}  // namespace kw58::host
