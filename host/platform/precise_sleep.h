// Sleeping to a point of the steady clock as closely as the system lets a program sleep: the
// pacer spins only the last stretch, so an overshoot of the sleep itself is what the pace loses.
#pragma once

#include <chrono>

namespace kw58::host {

// Makes the process's sleeps end close to when they were asked to: on Linux the timer slack cut
// to 1 ns (else every sleep may run 50 us long), on Windows the system timer at 1 ms (else a
// sleep ends on the next 15.6 ms tick). Set up once for the process by the window's entry
// function (and by the window benchmark).
void cutTimerSlack();

// Sleeps until about `when`: a little after it on Linux; on Windows, whose timers end later, up
// to a quarter of a millisecond before it, and not at all closer to it than that.
void sleepUntilSteady(std::chrono::steady_clock::time_point when);

}  // namespace kw58::host
