// Where the window keeps the game in progress: last.kw58 in $XDG_STATE_HOME/kw58
// (~/.local/state/kw58 without it), written line by line as --record writes, so that closing the
// window, SIGTERM or a crash leaves a game that --continue brings back.
//
// Two kw58 at once never mix their records: a lock in the folder, held for the program's life,
// goes to the first; a later one plays without keeping its game and says so. The folder must be
// the player's own, and every file in it is opened without following a symlink.
//
// Nothing kept is destroyed unasked: a kept game that cannot be continued, or that a new game
// takes the place of, is moved aside to unfinished-YYYYMMDD-HHMMSS.kw58 in the same folder (the
// 10 newest stay); a new record takes the kept one's place only once it is written whole and
// flushed to the disk, and the record and the folder are flushed at the waiting screens.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "host/platform/kept_folder.h"
#include "host/script/script_writer.h"
#include "host/window/paced_flush.h"
#include "host/window/xdg_folders.h"

namespace kw58::host {

// $XDG_STATE_HOME/kw58, or ~/.local/state/kw58 when that is unset, empty or not absolute (the
// XDG rule); empty when there is no home either.
std::string keptGameFolder(const XdgEnvironment& environment);

// Kept games set aside: "unfinished-" STAMP ".kw58" (then -2, -3, ... within one second), and how
// many of them are kept, the newest.
inline constexpr std::string_view kSetAsidePrefix = "unfinished-";
inline constexpr std::size_t kSetAsideKept = 10;
// A kept game longer than this is no record a person's game wrote (a race writes some 500
// bytes, so this is 4000 races in one unfinished game): it is refused, and set aside, without
// being read.
inline constexpr std::size_t kLongestKeptGame = 2 * 1024 * 1024;

// True for a name that setAside gives.
bool isSetAsideName(std::string_view name);

class KeptGameFile {
 public:
  // Opens `folder` (creating what is missing of it, private to the player) and takes its lock;
  // throws KeptGameUnavailable. Warnings about failed writes go to `warnings`.
  KeptGameFile(const std::string& folder, std::ostream& warnings);
  ~KeptGameFile();
  KeptGameFile(const KeptGameFile&) = delete;
  KeptGameFile& operator=(const KeptGameFile&) = delete;

  // FOLDER/last.kw58 (UTF-8), and the same quoted in the system's form for messages.
  const std::string& path() const { return path_; }
  const std::string& shownPath() const { return shown_; }

  // What is kept: nothing (no game is kept), the record's text, or why it cannot be read.
  struct Reading {
    std::optional<std::string> text;
    std::string problem;
    bool present = false;  // something has the name (a file, or whatever cannot be read)
  };
  Reading read() const;
  // Whether anything has the kept game's name.
  bool holdsGame() const;

  // Moves the kept game (whatever has its name) aside; returns where it went, quoted for a
  // message, or throws KeptGameUnavailable. The oldest set-aside games beyond kSetAsideKept go.
  std::string setAside();

  // Starts a new record beside the kept one, which stays until takeOver; a new record not yet
  // taken over is thrown away. Throws KeptGameUnavailable.
  void begin();
  // A line of the new record; a `check` line (a waiting screen) asks for a flush to the disk.
  void writeLine(std::string_view line);
  // The new record becomes the kept game, flushed first: only when it was written whole, else
  // the kept one stays (told on the warnings). False when it did not.
  bool takeOver();
  // A write of the record failed (a full disk): it stops at its last whole line.
  bool failed() const;
  // The program ends with the game unfinished: a record not taken over goes, the kept one is
  // flushed as it stands.
  void finish();
  // The game ended: nothing is kept.
  void drop();

 private:
  void closeWriter();

  std::string path_;
  std::string shown_;
  std::string shownNew_;
  std::ostream& warnings_;
  std::unique_ptr<KeptFolder> folder_;
  PacedFlush flush_;
  std::unique_ptr<ScriptWriter> writer_;
  bool taken_ = false;  // the record being written is last.kw58 itself
};

}  // namespace kw58::host
