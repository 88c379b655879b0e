// Records a game while another host plays it: every call passes through to the inner host (the
// window, the page, a kept game brought back) and the recorder writes what the game took from
// it. Every fact goes on to the inner host as well: the recording changes nothing the player
// sees.
#pragma once

#include "console/host.h"
#include "host/recording/forwarding_host.h"
#include "host/recording/recorder.h"

namespace kw58::host {

class RecordingHost : public ForwardingHost {
 public:
  RecordingHost(console::Host& inner, Recorder& recorder)
      : ForwardingHost(inner), recorder_(recorder) {}

  // console::Host. A ProgramExit from the inner host (the window was closed) ends the recording
  // and goes on up. A window closed during holdPicture is the host's to tell (cutOff): the
  // recording's end line says so.
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  console::TimeOfDay timeOfDay() override { return recorder_.clockRead(inner().timeOfDay()); }
  // Notes the table of the asking screen for the recorder, and passes every fact on.
  void told(const console::GameFact& fact) override;

  // True once the game closed its console: it ended by itself (game over, Q, a break).
  bool gameEnded() const { return gameEnded_; }

  // The program is ending from inside the inner host without unwinding (the display went away):
  // the recording gets its end line, with a check when the game is at a key request.
  void cutOff(std::string_view how);

 private:
  Recorder& recorder_;
  const console::ScreenModel* screen_ = nullptr;
  const console::ScreenModel* requestScreen_ = nullptr;  // set during a key request
  const console::KeyTable* asked_ = nullptr;             // the last KeysAsked
  bool gameEnded_ = false;
};

}  // namespace kw58::host
