#include "host/window/pacing.h"

#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace kw58::host {

namespace {

constexpr unsigned long kTimerSlackNanos = 1;
constexpr std::chrono::nanoseconds kShortestSleep{50'000};

timespec toTimespec(PacingTime when) {
  // steady_clock is CLOCK_MONOTONIC with libstdc++, so its epoch is the monotonic clock's.
  const auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
  timespec point{};
  point.tv_sec = static_cast<time_t>(sinceEpoch / 1'000'000'000);
  point.tv_nsec = static_cast<long>(sinceEpoch % 1'000'000'000);
  return point;
}

}  // namespace

void cutTimerSlack() {
  prctl(PR_SET_TIMERSLACK, kTimerSlackNanos, 0, 0, 0);
}

void SystemTimeSource::sleepUntil(PacingTime when) {
  const timespec target = toTimespec(when);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
  }
}

void waitUntil(PacingTime deadline, TimeSource& time, const ServiceFunction& service) {
  const PacingTime spinFrom = deadline - kSpinTail;
  PacingTime wanted = service();
  PacingTime now = time.now();
  while (now < spinFrom) {
    // A service that asks for a time already past must not turn the wait into a spin.
    const PacingTime wake =
        std::min({spinFrom, now + kServiceInterval, std::max(wanted, now + kShortestSleep)});
    time.sleepUntil(wake);
    now = time.now();
    if (now >= spinFrom) break;
    wanted = service();
    now = time.now();
  }
  while (now < deadline) now = time.now();
}

}  // namespace kw58::host
