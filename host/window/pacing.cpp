#include "host/window/pacing.h"

#include <algorithm>

namespace kw58::host {

namespace {

constexpr std::chrono::nanoseconds kShortestSleep{50'000};

}  // namespace

void SystemTimeSource::sleepUntil(PacingTime when) {
  sleepUntilSteady(when);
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
