// Wall-clock pacing of busy delays. A delay is one absolute deadline: the host sleeps in short
// slices until just before it, servicing its window between slices, and spins the last moment,
// because relative sleeps drift and a single long sleep would leave keys and the picture
// unattended.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "host/common/delay_iteration.h"
#include "host/platform/precise_sleep.h"

namespace kw58::host {

using PacingClock = std::chrono::steady_clock;
using PacingTime = PacingClock::time_point;

// Sleeps overshoot by tens of microseconds; the last stretch before a deadline is spun instead.
inline constexpr std::chrono::nanoseconds kSpinTail{100'000};

// The longest the window goes unserviced during a delay (events pumped, picture presented).
inline constexpr std::chrono::nanoseconds kServiceInterval{2'000'000};

constexpr std::chrono::nanoseconds delayLength(std::int64_t iterations) {
  return iterations < 1 ? std::chrono::nanoseconds{0} : kDelayIteration * iterations;
}

// The passage of time as the pacer sees it; tests replace it with a fake.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual PacingTime now() = 0;
  virtual void sleepUntil(PacingTime when) = 0;
};

// The real clock, with the system's most precise sleep (precise_sleep.h).
class SystemTimeSource : public TimeSource {
 public:
  PacingTime now() override { return PacingClock::now(); }
  void sleepUntil(PacingTime when) override;
};

// Called between sleeps; returns the latest time by which it wants to run again
// (PacingTime::max() when it has nothing planned). It may throw to abandon the wait.
using ServiceFunction = std::function<PacingTime()>;

// Returns at `deadline` (never earlier), having called `service` once at the start and then at
// least every kServiceInterval and by the times it asked for, except during the final spin.
void waitUntil(PacingTime deadline, TimeSource& time, const ServiceFunction& service);

}  // namespace kw58::host
