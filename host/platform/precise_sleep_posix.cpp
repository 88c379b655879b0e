/*
 * Sleeps to an absolute point of the monotonic clock; cutTimerSlack narrows how late the kernel
 * may end that sleep.
 */
#include "host/platform/precise_sleep.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace kw58::host {

namespace {

constexpr unsigned long kTimerSlackNanos = 1;

timespec toTimespec(std::chrono::steady_clock::time_point when) {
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

void sleepUntilSteady(std::chrono::steady_clock::time_point when) {
  const timespec target = toTimespec(when);
  // The call returns its error instead of setting errno. The target is absolute, so starting again
  // after a signal adds no time.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
  }
}

}  // namespace kw58::host
