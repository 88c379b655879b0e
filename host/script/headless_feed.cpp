#include "host/script/headless_feed.h"

#include "host/common/exit_status.h"

namespace kw58::host {

ScriptRunner::ClockFunction clockSetter(HeadlessHost& host) {
  return [&host](console::TimeOfDay time) { host.setTime(time); };
}

void feedFrom(HeadlessHost& host, ScriptRunner& runner) {
  host.setFeed([&runner](const console::KeyRequest& request, const console::ScreenModel& screen,
                         console::KeyQueue& keys) {
    // A headless game has nothing but its script: used up, the game ends where it waits, the
    // host stopping it the one way a host stops a game.
    if (runner.feed(request, screen, keys) == ScriptRunner::Fed::UsedUp)
      throw programExit(ExitStatus::EndedWhileWaiting);
  });
}

}  // namespace kw58::host
