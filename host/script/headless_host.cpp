/*
 * Plays the console's host from memory: each key request first moves typed keys into the game's
 * queue, then asks the feed if the queue is still empty, and last lets the idle tracker judge
 * whether the game is waiting.
 */
#include "host/script/headless_host.h"

#include "host/common/exit_status.h"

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

void HeadlessHost::close(console::GameEnd how) {
  closed_ = true;
  gameEnd_ = how;
}

void HeadlessHost::handOverTypedKeys(console::KeyQueue& keys) {
  // With room for two and three keys typed, two move now and the third stays in typed_ for a later
  // request.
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
  if (keys.empty() && feed_) feed_(request, screen, keys);
  // Observed after the feed, so a key it has just pushed counts as an answer and does not end the
  // run.
  waiting_ = idle_.observe(request, keys.empty());
  if (waiting_ && endWhenIdle_) throw programExit(ExitStatus::EndedWhileWaiting);
}

void HeadlessHost::delay(std::int64_t iterations, const console::ScreenModel& screen,
                         console::KeyQueue&) {
  screen_ = &screen;
  // Counts below 1 add nothing, and a negative one would turn huge in the unsigned cast.
  if (iterations < 1) return;
  ++delays_;
  delayIterations_ += static_cast<std::uint64_t>(iterations);
}

}  // namespace kw58::host
