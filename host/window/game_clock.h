// The clock the game's delays run on: the wall clock less every stretch the player held the
// game paused, so a delay that was cut by a pause goes on after it for what it had left.
#pragma once

#include <chrono>
#include <optional>

#include "host/window/pacing.h"

namespace kw58::host {

class GameClock : public TimeSource {
 public:
  explicit GameClock(TimeSource& wall) : wall_(wall) {}

  // Stands still while paused.
  PacingTime now() override;
  void sleepUntil(PacingTime when) override { wall_.sleepUntil(toWall(when)); }

  void pause();
  void resume();
  bool paused() const { return pausedAt_.has_value(); }

  // The same moment on the other clock (PacingTime::max() stays "never"); while paused, the
  // stretch so far does not count yet.
  PacingTime toWall(PacingTime game) const;
  PacingTime fromWall(PacingTime wall) const;

 private:
  TimeSource& wall_;
  std::chrono::nanoseconds pausedTotal_{0};
  std::optional<PacingTime> pausedAt_;
};

}  // namespace kw58::host
