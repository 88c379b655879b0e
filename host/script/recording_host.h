// Records a game while another host plays it: every call passes through to the inner host (the
// window) and the recorder writes what the game took from it.
#pragma once

#include "console/host.h"
#include "host/script/recorder.h"

namespace kw58::host {

class RecordingHost : public console::Host {
 public:
  RecordingHost(console::Host& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

  // console::Host. A ProgramExit from the inner host (the window was closed) ends the recording
  // and goes on up.
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  // A window closed here is the host's to tell (cutOff): the recording's end line says so.
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override {
    inner_.holdPicture(screen, keys, length);
  }
  console::TimeOfDay timeOfDay() override { return recorder_.clockRead(inner_.timeOfDay()); }
  void beep() override { inner_.beep(); }
  void keysChanged(const console::KeyTable* keys) override { inner_.keysChanged(keys); }
  void moneyChanged(double money) override { inner_.moneyChanged(money); }
  void entryRefused(console::EntryRefusal why) override { inner_.entryRefused(why); }

  // True once the game closed its console: it ended by itself (game over, Q, a break).
  bool gameEnded() const { return gameEnded_; }

  // The program is ending from inside the inner host without unwinding (the display went away):
  // the recording gets its end line, with a check when the game is at a key request.
  void cutOff(std::string_view how);

 private:
  console::Host& inner_;
  Recorder& recorder_;
  const console::ScreenModel* screen_ = nullptr;
  const console::ScreenModel* requestScreen_ = nullptr;  // set during a key request
  bool gameEnded_ = false;
};

}  // namespace kw58::host
