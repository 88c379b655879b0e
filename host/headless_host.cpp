#include "host/headless_host.h"

namespace kw58::host {

void HeadlessHost::typeKey(console::KeyText key) {
  // An empty text is "no key": the queue would refuse it anyway.
  if (!key.empty()) typed_.push_back(std::move(key));
}

void HeadlessHost::typeKeys(const std::vector<console::KeyText>& keys) {
  for (const console::KeyText& key : keys) typeKey(key);
}

void HeadlessHost::open(const console::ScreenModel& screen) {
  opened_ = true;
  closed_ = false;
  screen_ = &screen;
}

void HeadlessHost::close() {
  closed_ = true;
}

void HeadlessHost::handOverTypedKeys(console::KeyQueue& keys) {
  while (!typed_.empty() && keys.size() < console::KeyQueue::kCapacity) {
    keys.push(std::move(typed_.front()));
    typed_.pop_front();
  }
}

void HeadlessHost::keyRequested(const console::KeyRequest& request,
                                const console::ScreenModel& screen, console::KeyQueue& keys) {
  ++keyRequests_;
  screen_ = &screen;
  handOverTypedKeys(keys);
  const console::KeyRequest seen = seenRequest(request, screen);
  if (keys.empty() && feed_) feed_(seen, screen, keys);
  waiting_ = idle_.observe(seen, keys.empty());
  if (waiting_ && endWhenIdle_) throw console::ProgramExit{kEndedWhileWaiting};
}

namespace {

// Cells first: they are few and the likeliest to differ.
bool sameToTheEye(const console::ScreenModel& a, const console::ScreenModel& b) {
  return a.cells == b.cells && a.palette == b.palette && a.pixels == b.pixels;
}

}  // namespace

// Most key loops write their menu line again on every pass. The console counts every write as
// activity, but a line written again with the same text changes nothing a player sees, and a
// loop doing only that sits waiting for a key. The console's activity is its screen revision
// plus its random draws and delays, so the part that is not the screen is the difference.
console::KeyRequest HeadlessHost::seenRequest(const console::KeyRequest& request,
                                              const console::ScreenModel& screen) {
  const std::uint64_t otherActivity = request.activity - screen.revision;
  bool changed = otherActivity != lastOtherActivity_;
  lastOtherActivity_ = otherActivity;
  if (!shown_) {
    shown_ = std::make_unique<console::ScreenModel>(screen);
    changed = true;
  } else if (screen.revision != shownRevision_) {
    if (!sameToTheEye(*shown_, screen)) {
      *shown_ = screen;
      changed = true;
    }
  }
  shownRevision_ = screen.revision;
  if (changed) ++seenActivity_;
  return {request.lineEntry, seenActivity_};
}

void HeadlessHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                         console::KeyQueue&) {
  screen_ = &screen;
  if (iterations < 1) return;
  ++delays_;
  delayIterations_ += static_cast<std::uint64_t>(iterations);
}

}  // namespace kw58::host
