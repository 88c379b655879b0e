#include "host/platform/precise_sleep.h"

#include <windows.h>
// After windows.h, which it needs.
#include <timeapi.h>

namespace kw58::host {

namespace {

// Windows 10 1803's flag, which mingw-w64's headers of Debian 12 do not name yet.
constexpr DWORD kHighResolutionTimer = 0x00000002;

// How late a wait on the timer ends, typically (0.2 ms under Wine 8): the wait ends this much
// before `when`, and the rest goes to the pacer's spin. A wait shorter than this is not started.
constexpr std::chrono::microseconds kTimerLateness{250};

// The waitable timer counts in 100 ns units; a negative due time is relative.
constexpr long long kHundredNanosPerTick = 100;

// One high-resolution waitable timer for the thread that sleeps (the window's): Windows 10 1803
// and later end its waits within a fraction of a millisecond. Where the flag is unknown, a
// plain timer with the 1 ms period of cutTimerSlack does.
HANDLE sleepTimer() {
  thread_local HANDLE timer = [] {
    HANDLE made = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
    if (made == nullptr) made = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return made;
  }();
  return timer;
}

}  // namespace

void cutTimerSlack() {
  // Held for the process's life: Windows gives the period back when the process ends.
  timeBeginPeriod(1);
}

void sleepUntilSteady(std::chrono::steady_clock::time_point when) {
  const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
      when - kTimerLateness - std::chrono::steady_clock::now());
  if (left.count() <= 0) return;
  HANDLE timer = sleepTimer();
  LARGE_INTEGER due{};
  due.QuadPart = -(left.count() / kHundredNanosPerTick);
  if (timer != nullptr && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    WaitForSingleObject(timer, INFINITE);
    return;
  }
  Sleep(static_cast<DWORD>(left.count() / 1'000'000));
}

}  // namespace kw58::host
