// A kept game continued, and continued again: a player's game (keys and waits from the fuzzer's
// bytes) is recorded as the window keeps it and cut off where the player stops (as closing the
// window does, mid-race included); the record brought back must hand the live host the very
// screen the game was left on, and the record the continued game writes must in turn bring
// back that same screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/fuzz_input.h"
#include "game/flow.h"
#include "host/recording/game_recording.h"
#include "host/recording/kept_game.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/picture_hash.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"

namespace kw58::fuzz {

namespace kept_check {

inline constexpr std::string_view kHead = "kw58 fuzz recording";
inline const std::string kName = "last.kw58";

inline int playGame(console::Console& console) {
  return game::runFlow(console);
}

// The keys a player presses, the game's own among them (no Q, which only ends the game).
inline constexpr std::string_view kKeys[] = {"g",    "g",     "1",     "2",  "3", "4", "5",
                                             "6",    "7",     "8",     "0",  "p", "r", "up",
                                             "down", "enter", "space", "bs", ".", "9"};

// A player's script from the bytes: a clock, then up to 12 steps of a key, optionally after
// some empty requests (each input plays the game three times: few steps keep the run short).
inline std::string playerScript(FuzzInput& in) KW58_FUZZ_NO_COVERAGE {
  std::string script = "clock " + std::to_string(10 + in.inRange(0, 9)) + ":" +
                       std::to_string(10 + in.inRange(0, 49)) + ":" +
                       std::to_string(10 + in.inRange(0, 49)) + "." +
                       std::to_string(10 + in.inRange(0, 89)) + "\nwait\n";
  const int steps = in.inRange(1, 12);
  for (int i = 0; i < steps && !in.empty(); ++i) {
    // Some empty requests rather than `wait`, which never settles where the screen moves (the
    // speed setting's slime).
    if (in.inRange(0, 3) == 0) script += "polls " + std::to_string(in.inRange(1, 20)) + "\n";
    const std::uint8_t key = in.byte();
    script += "key " + std::string(kKeys[key % std::size(kKeys)]) + "\n";
  }
  return script;
}

// The live host of a continued game: it takes no key and ends the run at its first request,
// as a window closed at once, keeping the picture it was handed.
class Handed : public host::HeadlessHost {
 public:
  void keyRequested(const console::KeyRequest&, const console::ScreenModel& screen,
                    console::KeyQueue&) override {
    if (!picture) picture = host::pictureHash(screen);
    throw console::ProgramExit{0};
  }
  void delay(std::int64_t, const console::ScreenModel& screen, console::KeyQueue&) override {
    if (!picture) picture = host::pictureHash(screen);
    throw console::ProgramExit{0};
  }
  std::optional<std::uint64_t> picture;
};

struct Continued {
  std::string problem;  // of the continuing itself; empty when it was brought back
  std::optional<std::uint64_t> picture;
  std::string record;  // what the continued game wrote
};

inline Continued continueRecord(const std::string& kept) KW58_FUZZ_NO_COVERAGE {
  Continued result;
  Handed live;
  host::GameRecording recording;
  bool resumed = false;
  const host::KeptGameHooks hooks{
      [&](console::Host& inner, bool, console::Language) -> console::Host& {
        result.record.clear();
        return recording.begin(inner,
                               [&](std::string_view line) { (result.record += line) += '\n'; },
                               {std::string(kHead)});
      },
      [&] { resumed = true; },
      [&](const std::string& problem) { result.problem = problem; },
      {}};
  try {
    host::playKeptGame(playGame, live, kept, kHead, kName, hooks);
  } catch (const console::ProgramExit&) {
  }
  if (result.problem.empty() && !resumed) result.problem = "never handed over";
  result.picture = live.picture;
  return result;
}

}  // namespace kept_check

inline std::string checkKeptGame(std::string_view data) KW58_FUZZ_NO_COVERAGE {
  namespace kc = kept_check;
  FuzzInput in(data);
  const std::string player = kc::playerScript(in);

  // The player's game, kept as the window keeps it, cut where the player stops.
  host::HeadlessHost inner;
  host::ScriptRunner runner(host::parseScript(player, "player"), host::clockSetter(inner),
                            [](const std::string&, const console::ScreenModel&) {});
  host::feedFrom(inner, runner);
  std::string kept;
  host::Recorder recorder([&](std::string_view line) { (kept += line) += '\n'; });
  recorder.head({std::string(kc::kHead)});
  host::RecordingHost recording(inner, recorder);
  std::optional<std::uint64_t> cut;
  {
    console::Console console(recording);
    try {
      kc::playGame(console);
    } catch (const console::ProgramExit&) {
      cut = host::pictureHash(console.screen());
    } catch (const host::ScriptError&) {
      return {};  // the player's own script, not the game: nothing to check
    }
  }
  // A game that ended by itself leaves nothing to continue.
  if (recording.gameEnded() || !cut) return {};

  const kc::Continued first = kc::continueRecord(kept);
  if (!first.problem.empty()) return "the kept game was refused: " + first.problem + "\n" + kept;
  if (first.picture != cut) return "the continued game shows another screen\n" + kept;
  const kc::Continued second = kc::continueRecord(first.record);
  if (!second.problem.empty()) {
    return "the continued game's record was refused: " + second.problem + "\n" + first.record;
  }
  if (second.picture != cut) {
    return "the continued game's record shows another screen\n" + first.record;
  }
  return {};
}

}  // namespace kw58::fuzz
