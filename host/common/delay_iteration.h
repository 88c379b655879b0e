// How long one idle iteration of the game's delay loop lasts in a host that keeps real time (the
// window, the page): a race step at speed 1 (1000 iterations) then pauses 25 ms, which is the
// pace the game was made for.
#pragma once

#include <chrono>

namespace kw58::host {

inline constexpr std::chrono::nanoseconds kDelayIteration{25'000};

}  // namespace kw58::host
