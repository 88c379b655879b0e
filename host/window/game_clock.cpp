/*
 * Derives game time from wall time less all finished pauses, frozen at the pause's start while one
 * lasts.
 */
#include "host/window/game_clock.h"

namespace kw58::host {

PacingTime GameClock::now() {
  return (pausedAt_ ? *pausedAt_ : wall_.now()) - pausedTotal_;
}

void GameClock::pause() {
  // A repeated pause keeps the first start.
  if (!pausedAt_) pausedAt_ = wall_.now();
}

void GameClock::resume() {
  if (!pausedAt_) return;
  pausedTotal_ += wall_.now() - *pausedAt_;
  pausedAt_.reset();
}

PacingTime GameClock::toWall(PacingTime game) const {
  // Adding to max() would overflow.
  return game == PacingTime::max() ? game : game + pausedTotal_;
}

PacingTime GameClock::fromWall(PacingTime wall) const {
  return wall == PacingTime::max() ? wall : wall - pausedTotal_;
}

}  // namespace kw58::host
