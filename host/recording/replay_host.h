// Watching a replay: the inner host (the window) shows the game and paces it, while the keys
// and the clock come from the script. The player's own keys are ignored, except Escape, which
// ends the replay.
//
// The game's delays keep their length. How long the player thought on a waiting screen is not
// in a recording (its `polls` count says how often the host looked, which depends on that
// host's wake-ups), so the inner host never idles on a recorded poll; instead a key taken on a
// screen that sat waiting for it comes one beat (kReplayKeyBeatIterations) after the screen,
// which leaves every such screen in sight for a moment. Keys the game took while busy (mid-race)
// come at their recorded tick, with no beat.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "console/host.h"
#include "console/key_table.h"
#include "host/common/exit_status.h"
#include "host/recording/forwarding_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"
#include "host/script/script_source.h"

namespace kw58::host {

// The beat before each key taken on a waiting screen, in delay iterations (25 µs each): 250 ms,
// a brisk player's pace.
inline constexpr std::int64_t kReplayKeyBeatIterations = 10'000;

// The keys a replay takes while it is watched, screen "watching": Escape ends it, and any key
// where it stands still at its end (other keys meanwhile are dropped). ReplayHost hands the
// table on with `shows` naming the game's own screen shown meanwhile.
console::KeyTables replayKeyTables();

class ReplayHost : public ForwardingHost {
 public:
  // Tells of a check that found another screen (the window writes its picture and message).
  using CheckReport = std::function<void(const CheckFailed&, const console::ScreenModel&)>;

  // `snap` writes the snapshots the script asks for; `report` is told of a failed check.
  ReplayHost(console::Host& inner, ScriptSource script, ScriptRunner::SnapFunction snap,
             CheckReport report);

  // console::Host. When the script is used up, or a check fails, the game stands still on that
  // screen until the player presses a key (or closes the window); then ProgramExit ends the
  // program, with ExitStatus::Ok or ExitStatus::CheckFailed. Opening, closing and beeps go to
  // the inner host as they are.
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override;
  console::TimeOfDay timeOfDay() override { return time_; }
  // The screens' language and the refusals go on as they are: they are what the player
  // watches. The keys the game asks for become the replay's own (replayKeyTables), which are
  // what the player can press. The money is the watched game's, not the player's, and must not
  // reach what keeps the player's own game (the page keeps it with its kept game).
  void told(const console::GameFact& fact) override;

  // After the game ended by itself: verifies the checks recorded after its end. Returns the
  // exit status.
  int finish(const console::ScreenModel& screen);

 private:
  // Ends the program with ExitStatus::Ok when the player pressed Escape; forgets every other
  // key.
  void dropPlayerKeys();
  [[noreturn]] void holdUntilKey(const console::KeyRequest& request,
                                 const console::ScreenModel& screen, ExitStatus status);

  ScriptRunner runner_;
  CheckReport report_;
  console::TimeOfDay time_{};
  // Whether the game has sat waiting since the last key it took.
  console::IdleTracker idle_;
  bool sawWaiting_ = false;
  // The replay's table as the inner host was last told it, the game's screen in `shows`.
  console::KeyTable shownKeys_;
  // What the inner host fills with the player's keys, which never reach the game.
  console::KeyQueue playerKeys_;
};

}  // namespace kw58::host
