// The 24-bit random generator, its reseed from the time of day, and floor.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/console.h"

namespace kw58::console {

namespace {

constexpr std::uint64_t kMultiplier = 0xFD43FD;  // 16598013
constexpr std::uint64_t kIncrement = 0xC39EC3;   // 12820163
constexpr std::uint32_t kSeedMask = 0xFFFFFF;    // modulus 2^24
constexpr float kSeedRange = 16777216.0f;        // 2^24
constexpr std::uint32_t kKeptLowBits = 0xFF;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr float kHundredthsPerSecond = 100.0f;

}  // namespace

float Console::randomUnit() {
  seed_ = static_cast<std::uint32_t>((seed_ * kMultiplier + kIncrement) & kSeedMask);
  ++stats_.randomDraws;
  return static_cast<float>(seed_) / kSeedRange;  // exact: the seed has 24 bits
}

// The upper 16 bits of the seed come from the top half of the time's double-precision form;
// the low byte keeps whatever the draws before left in it.
void Console::reseedFromClock() {
  const TimeOfDay time = host_.timeOfDay();
  const long hundredths =
      ((static_cast<long>(time.hours) * kMinutesPerHour + time.minutes) * kSecondsPerMinute +
       time.seconds) *
          static_cast<long>(kHundredthsPerSecond) +
      time.hundredths;
  // The count of hundredths in a day fits in 24 bits, so it converts exactly and the division
  // is the single-precision rounding of the true quotient.
  const float seconds = static_cast<float>(hundredths) / kHundredthsPerSecond;
  const double wide = seconds;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &wide, sizeof bits);
  const auto high = static_cast<std::uint32_t>((bits >> 48) & 0xFFFF);
  const auto next = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
  seed_ = ((high ^ next) << 8) | (seed_ & kKeptLowBits);
}

float floor(float x) {
  return std::floor(x);
}

}  // namespace kw58::console
