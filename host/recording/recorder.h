// The recorder: turns what the game did in the window (its key requests, the keys it took, its
// readings of the clock) into a script that replays this very game, one line as soon as it is
// known.
//
// The script runner carries out lines only at key requests, so each request's lines are
// written at the next one: by then the clock reading the game took in between is known, and
// its `clock` line is placed before them, where the replay sets the clock in time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/host.h"
#include "host/script/script_writer.h"

namespace kw58::host {

// Where a recording's lines go, one whole line (no newline) at a time: a file, or the page's
// storage.
using LineSink = std::function<void(std::string_view line)>;

class Recorder {
 public:
  explicit Recorder(LineSink out) : out_(std::move(out)) {}
  explicit Recorder(ScriptWriter& out)
      : Recorder([&out](std::string_view line) { out.writeLine(line); }) {}

  // A comment line, "# text".
  void comment(std::string_view text);
  // The recording's head: a comment line each of `lines` (the first names the program and its
  // version, see recordingHead), then "# recorded DATE" with the local date and time.
  void head(const std::vector<std::string>& lines);

  // The game asks for a key again: the lines of the previous request are written now, before
  // the host waits (keyRequest would write them too, once the wait is over).
  void requestStarts(const console::ScreenModel& screen) { settlePrevious(&screen); }
  // The game asked for a key with `asked` the table of the asking screen (the last KeysAsked,
  // null for none) and gets `taken` (the empty text: none).
  void keyRequest(const console::KeyRequest& request, const console::KeyTable* asked,
                  const console::ScreenModel& screen, const console::KeyText& taken);

  // The game reads the time of day; `now` is the real clock. Returns what the game gets: the
  // clock stands still between two key requests, as a script's clock does, and reads 12:00:00.00
  // before the first request, where a replay cannot set it yet.
  console::TimeOfDay clockRead(console::TimeOfDay now);

  // The ends of a game, each closed by the comment "# end: HOW". Only the first one counts.
  // The program ended while the game asked for a key (the window was closed): a last `check`
  // of the screen there.
  void endedAtRequest(const console::ScreenModel& screen, std::string_view how);
  // The game closed its console: a last `check` of its final screen, which a replay verifies
  // once its game has ended too.
  void endedByGame(const console::ScreenModel& screen, std::string_view how);
  // Anywhere else (inside a delay): no check, since a replay stops only at a key request.
  void endedElsewhere(std::string_view how);

  bool ended() const { return ended_; }
  std::uint64_t checks() const { return checks_; }

 private:
  void write(std::string_view line);
  // The lines of the previous key request; a check of `screen` after a key taken on a waiting
  // screen or one of the keys a moving screen takes (KeyTable::movesWhileAsking), when there
  // is a screen at the point the replay will be.
  void settlePrevious(const console::ScreenModel* screen);
  void writePolls();
  void writeCheck(const console::ScreenModel& screen);
  void end(std::string_view how);

  LineSink out_;
  console::IdleTracker idle_;
  std::uint64_t requests_ = 0;
  std::uint64_t emptyPolls_ = 0;  // empty requests not written yet, all before the previous one
  bool havePrevious_ = false;
  console::KeyText previousTaken_;
  bool previousWaiting_ = false;
  bool previousTakenByScreen_ = false;          // a key of a moving screen's table
  std::optional<console::TimeOfDay> gapClock_;  // read since the previous request
  console::TimeOfDay lastClock_{};              // what the replay's clock reads now
  bool lastLineWasCheck_ = false;
  bool ended_ = false;
  std::uint64_t checks_ = 0;
};

// The first line of every recording this `version` of the program writes, without "# ".
std::string recordingHead(std::string_view version);

// "HH:MM:SS.hh"
std::string clockText(console::TimeOfDay time);

}  // namespace kw58::host
