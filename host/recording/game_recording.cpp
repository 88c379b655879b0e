/*
 * Holds the recorder and the recording host wrapped around the inner one, both replaced by each
 * begin. The host begin returns is valid until the next begin or stop.
 */
#include "host/recording/game_recording.h"

namespace kw58::host {

console::Host& GameRecording::begin(console::Host& inner, LineSink out,
                                    const std::vector<std::string>& head) {
  stop();
  recorder_ = std::make_unique<Recorder>(std::move(out));
  recorder_->head(head);
  recording_ = std::make_unique<RecordingHost>(inner, *recorder_);
  return *recording_;
}

void GameRecording::stop() {
  // The recording host was built on *recorder_, so it goes first.
  recording_.reset();
  recorder_.reset();
}

void GameRecording::gameFailed() {
  if (recorder_ != nullptr) recorder_->endedElsewhere("internal error");
}

}  // namespace kw58::host
