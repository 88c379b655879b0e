#include "host/recording/recording_host.h"

namespace kw58::host {

void RecordingHost::open(const console::ScreenModel& screen) {
  screen_ = &screen;
  inner().open(screen);
}

void RecordingHost::close(console::GameEnd how) {
  gameEnded_ = true;
  if (screen_ != nullptr)
    recorder_.endedByGame(*screen_, how == console::GameEnd::GameOver ? "game over" : "quit");
  inner().close(how);
}

void RecordingHost::keyRequested(const console::KeyRequest& request,
                                 const console::ScreenModel& screen, console::KeyQueue& keys) {
  requestScreen_ = &screen;
  // What the previous request took is known now: written before the host may wait here, so
  // that a key is kept before the game shows what it did (the page closed right after it
  // loses nothing).
  recorder_.requestStarts(screen);
  try {
    inner().keyRequested(request, screen, keys);
  } catch (const console::ProgramExit&) {
    requestScreen_ = nullptr;
    recorder_.endedAtRequest(screen, "the window was closed");
    throw;
  }
  requestScreen_ = nullptr;
  // The console takes the oldest key straight after this call.
  const console::KeyText taken = keys.peek();
  recorder_.keyRequest(request, asked_, screen, taken);
}

void RecordingHost::told(const console::GameFact& fact) {
  if (const auto* asked = fact.as<console::KeysAsked>()) asked_ = asked->keys;
  ForwardingHost::told(fact);
}

void RecordingHost::cutOff(std::string_view how) {
  if (requestScreen_ != nullptr) {
    recorder_.endedAtRequest(*requestScreen_, how);
  } else {
    recorder_.endedElsewhere(how);
  }
}

void RecordingHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                          console::KeyQueue& keys) {
  try {
    inner().delay(iterations, screen, keys);
  } catch (const console::ProgramExit&) {
    recorder_.endedElsewhere("the window was closed during a delay");
    throw;
  }
}

}  // namespace kw58::host
