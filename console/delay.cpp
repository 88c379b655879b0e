// Busy delays: counted here, carried out by the host (which keeps the screen shown and keys
// queuing meanwhile).
#include <cmath>
#include <cstdint>

#include "console/console.h"

namespace kw58::console {

namespace {

// Far beyond any delay the game asks for (at most 11000), and small enough that the count is a
// whole double and an int64 without any rounding trouble.
constexpr double kMaxIterations = 9007199254740992.0;  // 2^53

}  // namespace

void Console::busyDelay(double n) {
  // The loop counts from 1 while the counter is at most n: none for n < 1 (and for NaN).
  if (!(n >= 1.0)) return;
  const double whole = std::floor(n < kMaxIterations ? n : kMaxIterations);
  const auto iterations = static_cast<std::int64_t>(whole);
  ++stats_.delays;
  stats_.delayIterations += static_cast<std::uint64_t>(iterations);
  host_.delay(iterations, screen_, keys_);
}

}  // namespace kw58::console
