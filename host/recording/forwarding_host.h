// The base of the hosts that wrap another one (recording, replay, continuing): every call of
// console::Host goes on to the inner host unchanged, so that a wrapper overrides only what it
// does differently and a method or a fact added to Host reaches the inner host through every
// wrapper without a line of its own. What a wrapper keeps from the inner host (the replay keeps
// the watched game's money, the continuing host everything until the live host takes over) it
// says at its own override.
#pragma once

#include "console/host.h"

namespace kw58::host {

class ForwardingHost : public console::Host {
 public:
  explicit ForwardingHost(console::Host& inner) : inner_(inner) {}

  void open(const console::ScreenModel& screen) override { inner_.open(screen); }
  void close(console::GameEnd how) override { inner_.close(how); }
  void keyRequested(const console::KeyRequest& request, const console::ScreenModel& screen,
                    console::KeyQueue& keys) override {
    inner_.keyRequested(request, screen, keys);
  }
  void delay(std::int64_t iterations, const console::ScreenModel& screen,
             console::KeyQueue& keys) override {
    inner_.delay(iterations, screen, keys);
  }
  void holdPicture(const console::ScreenModel& screen, console::KeyQueue& keys,
                   console::HoldTime length) override {
    inner_.holdPicture(screen, keys, length);
  }
  console::TimeOfDay timeOfDay() override { return inner_.timeOfDay(); }
  void beep() override { inner_.beep(); }
  void told(const console::GameFact& fact) override { inner_.told(fact); }

 protected:
  console::Host& inner() const { return inner_; }

 private:
  console::Host& inner_;
};

}  // namespace kw58::host
