// The host with no window: keys and the time of day come from the caller (a test or a script),
// delays are counted but take no wall-clock time, and nothing is shown.
//
// A typical test:
//   HeadlessHost host;
//   console::Console console(host);
//   host.typeKeys({"1", "g"});
//   host.setTime({12, 0, 0, 50});
//   host.setEndWhenIdle(true);
//   console.initScreen();
//   runSomeScreen(game, console);  // returns, or ends with ExitStatus::EndedWhileWaiting
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/host.h"

namespace kw58::host {

class HeadlessHost : public console::Host {
 public:
  // Called whenever the game asks for a key, every key given with typeKey has been taken and the
  // queue is empty: the place where a script feeds the next keys. It may push keys, act on the
  // screen (snapshots) or throw to end the run. Without one, an empty queue simply gives no key.
  using FeedFunction = std::function<void(const console::KeyRequest&, const console::ScreenModel&,
                                          console::KeyQueue&)>;

  void setFeed(FeedFunction feed) { feed_ = std::move(feed); }

  // Keys given here reach the game's queue at its next key requests, in order, as if typed ahead
  // on a keyboard. They are handed over only as far as the queue has room, so none is dropped.
  void typeKey(console::KeyText key);
  void typeKeys(const std::vector<console::KeyText>& keys);
  void setTime(console::TimeOfDay time) { time_ = time; }

  // Tests: end the run with ExitStatus::EndedWhileWaiting as soon as the game sits waiting for a
  // key with nothing left to give (the idle test of IdleTracker), instead of handing it empty
  // polls for ever.
  void setEndWhenIdle(bool end) { endWhenIdle_ = end; }

  // console::Host
  void open(const console::ScreenModel& screen) override;
  void close(console::GameEnd how) override;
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
  // Keys given with typeKey that the game has not reached yet.
  std::size_t keysNotYetTaken() const { return typed_.size(); }
  bool opened() const { return opened_; }
  bool closed() const { return closed_; }
  // How the game said it ended when it closed the console.
  console::GameEnd gameEnd() const { return gameEnd_; }
  // True when the last key request found the game waiting for a key.
  bool waitingForKey() const { return waiting_; }
  // The screen the console last showed this host; null before open.
  const console::ScreenModel* screen() const { return screen_; }

 private:
  void handOverTypedKeys(console::KeyQueue& keys);

  FeedFunction feed_;
  std::deque<console::KeyText> typed_;
  console::TimeOfDay time_{};
  console::IdleTracker idle_;
  const console::ScreenModel* screen_ = nullptr;
  bool endWhenIdle_ = false;
  bool waiting_ = false;
  bool opened_ = false;
  bool closed_ = false;
  console::GameEnd gameEnd_ = console::GameEnd::Quit;
  std::uint64_t beeps_ = 0;
  std::uint64_t delays_ = 0;
  std::uint64_t delayIterations_ = 0;
  std::uint64_t keyRequests_ = 0;
};

}  // namespace kw58::host
