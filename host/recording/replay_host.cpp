#include "host/recording/replay_host.h"

#include "host/common/exit_status.h"

namespace kw58::host {
namespace {

constexpr console::KeyRow kEscapeRows[] = {{"esc", ""}};
// Escape ends the replay; where it stands still at its end any key does.
constexpr console::KeyTable kWatchingKeys{"watching", "", "", true, false, kEscapeRows, {}};

}  // namespace

ReplayHost::ReplayHost(console::Host& inner, ScriptSource script, ScriptRunner::SnapFunction snap,
                       CheckReport report)
    : ForwardingHost(inner),
      runner_(
          std::move(script), [this](console::TimeOfDay time) { time_ = time; }, std::move(snap)),
      report_(std::move(report)),
      shownKeys_(kWatchingKeys) {}

console::KeyTables replayKeyTables() {
  return {&kWatchingKeys};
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
    while (playerKeys_.empty()) inner().keyRequested(request, screen, playerKeys_);
  } catch (const console::ProgramExit&) {
    // Closing the window ends the replay as a key does.
  }
  throw programExit(status);
}

void ReplayHost::keyRequested(const console::KeyRequest& request,
                              const console::ScreenModel& screen, console::KeyQueue& keys) {
  if (keys.empty()) {
    ScriptRunner::Fed fed = ScriptRunner::Fed::Going;
    try {
      fed = runner_.feed(request, screen, keys);
    } catch (const CheckFailed& failed) {
      report_(failed, screen);
      holdUntilKey(request, screen, ExitStatus::CheckFailed);
    }
    // The recording is over: its last screen stays until the player has seen it.
    if (fed == ScriptRunner::Fed::UsedUp) holdUntilKey(request, screen, ExitStatus::Ok);
  }
  if (keys.empty()) {
    sawWaiting_ = idle_.observe(request, true) || sawWaiting_;
  } else {
    idle_.reset();
    if (sawWaiting_) {
      // The screen stays in sight for a beat before the key that leaves it.
      inner().delay(kReplayKeyBeatIterations, screen, playerKeys_);
      dropPlayerKeys();
    }
    sawWaiting_ = false;
  }
  // The inner host looks at its events but never idles here: the replay sets the pace of
  // waiting screens itself.
  console::KeyRequest paced = request;
  paced.pacedByCaller = true;
  inner().keyRequested(paced, screen, playerKeys_);
  dropPlayerKeys();
}

void ReplayHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                       console::KeyQueue&) {
  inner().delay(iterations, screen, playerKeys_);
  dropPlayerKeys();
}

void ReplayHost::holdPicture(const console::ScreenModel& screen, console::KeyQueue&,
                             console::HoldTime length) {
  inner().holdPicture(screen, playerKeys_, length);
  dropPlayerKeys();
}

void ReplayHost::told(const console::GameFact& fact) {
  if (fact.as<console::MoneyHeld>() != nullptr) return;
  const console::KeysAsked* asked = fact.as<console::KeysAsked>();
  if (asked == nullptr || asked->keys == nullptr) {
    ForwardingHost::told(fact);
    return;
  }
  // Kept here, since an inner host may keep the table it is told (as the recording host does)
  // until the next.
  shownKeys_ = kWatchingKeys;
  shownKeys_.shows = asked->keys->screen;
  ForwardingHost::told(console::KeysAsked{&shownKeys_});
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
