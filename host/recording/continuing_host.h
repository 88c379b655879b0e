// Bringing a kept game back: the game runs from its start on the kept record's keys and clock,
// with no delays, no beeps and nothing shown, every `check` verified; where the record ends, the
// live host (the window, the page) takes the same running game over and shows it from there.
// A game cut mid-race so goes on with that race as the record has it: the draws already made
// are made again from the same seed, and none is made anew.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "console/host.h"
#include "host/recording/forwarding_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/script_source.h"

namespace kw58::host {

// The key requests outside line entry that a kept game may take before its end. Outside line
// entry a screen asks at most about 14 times a second while it moves (the speed setting at its
// fastest: a pass of two 35 ms delays) and, while it waits, once a second or once an event, so
// five million requests are days of a game left open; each of them costs the replay up to
// 0.3 µs (the speed setting's pass), so that no kept game spends more than about 1.5 s on
// them. Line entry's requests cost the replay next to nothing (4 ns) and are bounded by the
// record's polls alone (kMostKeptPolls). A record past this is refused at the line it has
// reached (ScriptError), as one whose check fails.
inline constexpr std::uint64_t kMostKeptRequestsAwayFromEntry = 5'000'000;

class ContinuingHost : public ForwardingHost {
 public:
  // Called now and then while the record replays, with how far it is (0 to 1), so that the
  // live host can answer its own events meanwhile; what it throws (ProgramExit: the window was
  // closed) goes up through the game and ends the run, the record left as it was.
  using Replaying = std::function<void(double progress)>;

  // `handedOver` is called once, when the live host takes over, before it sees the game.
  // `requests`: about how many key requests the record's replay takes (KeptRecord), for the
  // progress told to `replaying`. `mostAwayFromEntry`: the bound above (smaller in tests).
  ContinuingHost(console::Host& live, ScriptSource record, std::function<void()> handedOver,
                 Replaying replaying = {}, std::uint64_t requests = 0,
                 std::uint64_t mostAwayFromEntry = kMostKeptRequestsAwayFromEntry);

  // console::Host: until the record is used up nothing reaches the live host (no picture, no
  // delay, no beep, no held picture: the record is brought back without taking time); from the
  // hand-over on, everything does. While the record lasts the runner's ScriptError and
  // CheckFailed go up through the game: the kept game does not replay and must not be shown.
  // It overrides every method of Host for that, so a method added there is held back here too.
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override;
  console::TimeOfDay timeOfDay() override {
    return handedOver() ? ForwardingHost::timeOfDay() : time_;
  }
  void beep() override;
  // The facts that stand (the language, the keys asked for, the money) are held while the
  // record lasts and told to the live host when it takes over, so that it offers the keys and
  // knows the money of the screen it is handed; the replayed refusals were told when they
  // happened and are dropped.
  void told(const console::GameFact& fact) override;

  // True once the live host has the game.
  bool handedOver() const { return handedOver_; }
  // True when `replaying` ended the run while the record replayed.
  bool interrupted() const { return interrupted_; }
  // The money held and the race the game is at (the one run or bet on now; 1 in a new game),
  // as far as the game has gone.
  double money() const { return money_ ? money_->money : 0; }
  int race() const { return racesRun_ + (betweenRaces_ ? 1 : 0); }

 private:
  void handOver(const console::ScreenModel& screen);
  void countRaces(const console::KeyTable* keys);

  bool handedOver_ = false;
  ScriptRunner runner_;
  std::function<void()> onHandOver_;
  console::TimeOfDay time_{};
  bool opened_ = false;
  std::optional<console::ScreensLanguage> language_;
  console::KeysAsked keys_;
  std::optional<console::MoneyHeld> money_;
  Replaying replaying_;
  std::uint64_t requests_ = 0;
  std::uint64_t expectedRequests_ = 0;
  std::uint64_t awayFromEntry_ = 0;
  std::uint64_t mostAwayFromEntry_ = 0;
  bool interrupted_ = false;
  int racesRun_ = 0;
  bool betweenRaces_ = true;  // no race is on the screen or its result
};

}  // namespace kw58::host
