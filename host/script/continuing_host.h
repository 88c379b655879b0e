// Bringing a kept game back: the game runs from its start on the kept record's keys and clock,
// with no delays, no beeps and nothing shown, every `check` verified; where the record ends, the
// live host (the window, the page) takes the same running game over and shows it from there.
// A game cut mid-race so goes on with that race as the record has it: the draws already made
// are made again from the same seed, and none is made anew.
#pragma once

#include <cstdint>
#include <functional>

#include "console/host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/script_source.h"

namespace kw58::host {

class ContinuingHost : public console::Host {
 public:
  // Called now and then while the record replays, with how far it is (0 to 1), so that the
  // live host can answer its own events meanwhile; what it throws (ProgramExit: the window was
  // closed) goes up through the game and ends the run, the record left as it was.
  using Replaying = std::function<void(double progress)>;

  // `handedOver` is called once, when the live host takes over, before it sees the game.
  // `requests`: about how many key requests the record's replay takes (KeptRecord), for the
  // progress told to `replaying`.
  ContinuingHost(console::Host& live, ScriptSource record, std::function<void()> handedOver,
                 Replaying replaying = {}, std::uint64_t requests = 0);

  // console::Host. While the record lasts the runner's ScriptError and CheckFailed go up
  // through the game: the kept game does not replay and must not be shown.
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  // Only the live host's: the record is brought back without taking time.
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override;
  console::TimeOfDay timeOfDay() override { return live_ ? live_->timeOfDay() : time_; }
  void beep() override;
  // Held while the record lasts and told to the live host when it takes over, so that it
  // offers the keys and knows the money of the screen it is handed.
  void keysChanged(const console::KeyTable* keys) override;
  void moneyChanged(double money) override;
  // Only the live game's refusals are told: the replayed ones were told when they happened.
  void entryRefused(console::EntryRefusal why) override {
    if (live_ != nullptr) live_->entryRefused(why);
  }

  // True once the live host has the game.
  bool handedOver() const { return live_ != nullptr; }
  // True when `replaying` ended the run while the record replayed.
  bool interrupted() const { return interrupted_; }
  // The money held and the race the game is at (the one run or bet on now; 1 in a new game),
  // as far as the game has gone.
  double money() const { return money_; }
  int race() const { return racesRun_ + (betweenRaces_ ? 1 : 0); }

 private:
  void handOver(const console::ScreenModel& screen);

  console::Host& liveHost_;
  console::Host* live_ = nullptr;  // set at the hand-over
  ScriptRunner runner_;
  std::function<void()> handedOver_;
  console::TimeOfDay time_{};
  bool opened_ = false;
  const console::KeyTable* keys_ = nullptr;
  double money_ = 0;
  Replaying replaying_;
  std::uint64_t requests_ = 0;
  std::uint64_t expectedRequests_ = 0;
  bool interrupted_ = false;
  int racesRun_ = 0;
  bool betweenRaces_ = true;  // no race is on the screen or its result
};

}  // namespace kw58::host
