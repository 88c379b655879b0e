#include "host/window/game_keeping.h"

#include "host/script/kept_game.h"
#include "host/script/recording_language.h"

namespace kw58::host {

GameKeeping::GameKeeping(const ReplayOptions& replay, const std::string& folder, std::ostream& err)
    : replay_(replay), err_(err) {
  if (!replay.keep) return;
  try {
    file_ = std::make_unique<KeptGameFile>(folder, err);
  } catch (const KeptGameUnavailable& error) {
    err_ << "kw58: this game is not kept (" << error.what() << ")"
         << (replay.continueGame ? "; nothing is continued, a new game starts" : "") << "\n";
    return;
  }
  KeptGameFile::Reading reading = file_->read();
  if (!replay.continueGame) {
    if (reading.text) {
      err_ << "kw58: a new game; the unfinished one kept in " << file_->path()
           << " gives way to it (kw58 --continue brings a kept game back)\n";
    }
  } else if (!reading.problem.empty()) {
    err_ << "kw58: the kept game cannot be continued (" << reading.problem
         << "); a new game starts\n";
  } else if (!reading.text) {
    err_ << "kw58: no game is kept in " << file_->path() << "; a new game starts\n";
  }
  if (replay.continueGame) kept_ = std::move(reading.text);
}

console::Host& GameKeeping::begin(console::Host& inner, bool continuing, console::Language language,
                                  ReplaySession& session) {
  recording_.stop();
  if (file_ == nullptr) return session.around(inner);
  ScriptWriter* writer = nullptr;
  try {
    writer = &file_->begin();
  } catch (const KeptGameUnavailable& error) {
    err_ << "kw58: this game is not kept (" << error.what() << ")\n";
    file_.reset();
    return session.around(inner);
  }
  // The kept record names the language of the game it holds, which a continued one keeps.
  console::Host& recorded = recording_.begin(
      inner, [writer](std::string_view line) { writer->writeLine(line); },
      headInLanguage(replay_.header, language));
  // A continued game becomes the kept one once it was brought back whole; a new one at once.
  if (!continuing) file_->takeOver();
  return session.around(recorded);
}

void GameKeeping::settle(bool ended) {
  if (file_ == nullptr) return;
  if (file_->failed()) {
    err_ << "kw58: the game is not kept, as its record could not be written whole\n";
    file_->drop();
  } else if (ended || recording_.gameEnded()) {
    file_->drop();
  }
}

int GameKeeping::play(const GameFunction& game, console::Host& live, ReplaySession& session,
                      const std::function<void()>& continued, console::Language language) {
  const std::string name = file_ != nullptr ? file_->path() : std::string();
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
        err_ << "kw58: the kept game cannot be continued (" << problem << "); a new game starts\n";
      }};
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
    session.gameFailed();
    recording_.gameFailed();
    settle(true);
    throw;
  }
}

}  // namespace kw58::host
