#include "host/script/replay_host.h"

#include "host/common/exit_status.h"

namespace kw58::host {
namespace {

// Handed to the inner host at every request, so that it sees a game with a key to take and
// never idles: the replay sets the pace of waiting screens itself.
const console::KeyText kStandInKey = std::string(1, '\0');

constexpr console::KeyRow kEscapeRows[] = {{"esc", ""}};
// Escape ends the replay; where it stands still at its end any key does.
constexpr console::KeyTable kWatchingKeys{"watching", "", "", true, false, kEscapeRows, {}};

}  // namespace

ReplayHost::ReplayHost(console::Host& inner, ScriptSource script, ScriptRunner::SnapFunction snap,
                       CheckReport report)
    : inner_(inner),
      runner_(
          std::move(script), [this](console::TimeOfDay time) { time_ = time; }, std::move(snap)),
      report_(std::move(report)) {}

console::KeyTables replayKeyTables() {
  return {&kWatchingKeys};
}

void ReplayHost::keysChanged(const console::KeyTable* keys) {
  if (keys == nullptr) {
    inner_.keysChanged(nullptr);
    return;
  }
  // Valid for the call, as the inner hosts need it (the page's sends it to the page at once).
  console::KeyTable shown = kWatchingKeys;
  shown.channel = keys->screen;
  inner_.keysChanged(&shown);
}

void ReplayHost::dropPlayerKeys() {
  bool escape = false;
  while (!playerKeys_.empty()) escape = playerKeys_.pop() == console::keys::kEscape || escape;
  if (escape) throw programExit(ExitStatus::Ok);
}

void ReplayHost::holdUntilKey(const console::KeyRequest& request,
                              const console::ScreenModel& screen, ExitStatus status) {
  playerKeys_.clear();
  try {
    // The same request again and again: the inner host sees a game that waits and sleeps
    // between looks at the keyboard.
    while (playerKeys_.empty()) inner_.keyRequested(request, screen, playerKeys_);
  } catch (const console::ProgramExit&) {
    // Closing the window ends the replay as a key does.
  }
  throw programExit(status);
}

void ReplayHost::keyRequested(const console::KeyRequest& request,
                              const console::ScreenModel& screen, console::KeyQueue& keys) {
  if (keys.empty()) {
    try {
      runner_.feed(request, screen, keys);
    } catch (const console::ProgramExit& exit) {
      if (exit.status != exitStatus(ExitStatus::EndedWhileWaiting)) throw;
      holdUntilKey(request, screen, ExitStatus::Ok);
    } catch (const CheckFailed& failed) {
      report_(failed, screen);
      holdUntilKey(request, screen, ExitStatus::CheckFailed);
    }
  }
  if (keys.empty()) {
    sawWaiting_ = idle_.observe(request, true) || sawWaiting_;
  } else {
    idle_.reset();
    if (sawWaiting_) {
      // The screen stays in sight for a beat before the key that leaves it.
      inner_.delay(kReplayKeyBeatIterations, screen, playerKeys_);
      dropPlayerKeys();
    }
    sawWaiting_ = false;
  }
  playerKeys_.push(kStandInKey);
  inner_.keyRequested(request, screen, playerKeys_);
  dropPlayerKeys();
}

void ReplayHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                       console::KeyQueue&) {
  inner_.delay(iterations, screen, playerKeys_);
  dropPlayerKeys();
}

void ReplayHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue&,
                             console::HoldTime length) {
  inner_.holdPicture(screen, playerKeys_, length);
  dropPlayerKeys();
}

int ReplayHost::finish(const console::ScreenModel& screen) {
  try {
    runner_.finish(screen);
  } catch (const CheckFailed& failed) {
    report_(failed, screen);
    return exitStatus(ExitStatus::CheckFailed);
  }
  return exitStatus(ExitStatus::Ok);
}

}  // namespace kw58::host
