// The record a host keeps of the player's game while it runs (the window's last.kw58, the page's
// storage): a recorder around the host the console uses, begun anew for each game that
// playKeptGame starts (kept_game.h), so that a continued game's record goes on being kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/host.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"

namespace kw58::host {

class GameRecording {
 public:
  // Ends the record before (its lines stay where they went) and begins one into `out`, the
  // `head` lines first (recordingHead first of them); returns the host the console should use.
  console::Host& begin(console::Host& inner, LineSink out, const std::vector<std::string>& head);
  // The game that starts now is not recorded.
  void stop();

  // The recorded game closed its console: it ended by itself (game over, Q, a break).
  bool gameEnded() const { return recording_ != nullptr && recording_->gameEnded(); }
  // The game was stopped by a fault: the record ends with "# end: internal error".
  void gameFailed();

 private:
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<RecordingHost> recording_;
};

}  // namespace kw58::host
