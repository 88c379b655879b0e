// Where the window keeps the game in progress: last.kw58 in $XDG_STATE_HOME/kw58
// (~/.local/state/kw58 without it), written line by line as --record writes, so that closing the
// window, SIGTERM or a crash leaves a game that --continue brings back.
//
// Two kw58 at once never mix their records: a lock in the folder, held for the program's life,
// goes to the first; a later one plays without keeping its game and says so. The folder must be
// the player's own, and every file in it is opened without following a symlink.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/script/script_writer.h"
#include "host/window/kept_folder.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

// $XDG_STATE_HOME/kw58, or ~/.local/state/kw58 when that is unset, empty or not absolute (the
// XDG rule); empty when there is no home either.
std::string keptGameFolder(const XdgEnvironment& environment);

class KeptGameFile {
 public:
  // Opens `folder` (creating what is missing of it, private to the player) and takes its lock;
  // throws KeptGameUnavailable. Warnings about failed writes go to `warnings`.
  KeptGameFile(const std::string& folder, std::ostream& warnings);
  ~KeptGameFile();
  KeptGameFile(const KeptGameFile&) = delete;
  KeptGameFile& operator=(const KeptGameFile&) = delete;

  // FOLDER/last.kw58
  const std::string& path() const { return path_; }

  // What is kept: nothing (no game is kept), the record's text, or why it cannot be read.
  struct Reading {
    std::optional<std::string> text;
    std::string problem;
  };
  Reading read() const;

  // Starts a new record beside the kept one, which stays until takeOver; a new record not yet
  // taken over is thrown away.
  ScriptWriter& begin();
  // The new record becomes the kept game.
  void takeOver();
  // A write of the record failed (a full disk): the kept game would be cut short.
  bool failed() const;
  // The game ended: nothing is kept.
  void drop();

 private:
  std::string path_;
  std::ostream& warnings_;
  std::unique_ptr<KeptFolder> folder_;
  std::unique_ptr<ScriptWriter> writer_;
  bool taken_ = false;  // the record being written is last.kw58 itself
};

}  // namespace kw58::host
