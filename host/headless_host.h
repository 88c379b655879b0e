// The host with no window: keys and the time of day come from the caller (a test or a script),
// delays are counted but take no wall-clock time, and nothing is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/host.h"

namespace kw58::host {

class HeadlessHost : public console::Host {
 public:
  // Called whenever the game asks for a key and the queue is empty: the place where a script
  // (or a test) feeds the next keys. Without one, an empty queue simply gives no key; with
  // `endWhenIdle`, a game left waiting for a key ends with ProgramExit{3}.
  using FeedFunction = std::function<void(const console::KeyRequest&, console::KeyQueue&)>;

  void setFeed(FeedFunction feed) { feed_ = std::move(feed); }

  // Keys queued here reach the game's queue at its next key request, in order.
  void typeKey(console::KeyText key) { typed_.push_back(std::move(key)); }
  void typeKeys(const std::vector<console::KeyText>& keys);
  void setTime(console::TimeOfDay time) { time_ = time; }

  // Tests: end the run (ProgramExit{3}) when the game waits for a key with nothing left to
  // give, instead of handing it empty polls for ever.
  void setEndWhenIdle(bool end) { endWhenIdle_ = end; }

  // console::Host
  void open(const console::ScreenModel& screen) override;
  void close() override;
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override;
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override;
  console::TimeOfDay timeOfDay() override { return time_; }
  void beep() override { ++beeps_; }

  // Counters (the console counts polls, keys and random draws itself).
  std::uint64_t beeps() const { return beeps_; }
  std::uint64_t delays() const { return delays_; }
  std::uint64_t delayIterations() const { return delayIterations_; }
  std::uint64_t keyRequests() const { return keyRequests_; }
  bool opened() const { return opened_; }
  bool closed() const { return closed_; }
  // True when the last key request found the game waiting for a key.
  bool waitingForKey() const { return waiting_; }

 private:
  FeedFunction feed_;
  std::vector<console::KeyText> typed_;
  console::TimeOfDay time_{};
  console::IdleTracker idle_;
  bool endWhenIdle_ = false;
  bool waiting_ = false;
  bool opened_ = false;
  bool closed_ = false;
  std::uint64_t beeps_ = 0;
  std::uint64_t delays_ = 0;
  std::uint64_t delayIterations_ = 0;
  std::uint64_t keyRequests_ = 0;
};

}  // namespace kw58::host
