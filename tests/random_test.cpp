// The random generator, its clock reseed, floor, and busy delays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// 2^24 is exact as a float, and so is every 24-bit seed. Dividing by a power of two loses nothing,
// so the tests can compare the draws with plain equality.
constexpr float kTwoTo24 = 16777216.0f;

class RandomTest : public ::testing::Test {
 protected:
  // The console is built from the host, so the host must be declared first. Each test gets a new
  // fixture and so begins at the starting seed.
  host::HeadlessHost host_;
  Console console_{host_};
};

TEST_F(RandomTest, FirstDrawsFromTheStartingSeed) {
  ASSERT_EQ(console_.seed(), 327680u);
  const std::uint32_t seeds[] = {11837123, 8949370, 9722709};
  const float approx[] = {0.7055475f, 0.5334240f, 0.5795186f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const float value = console_.randomUnit();
    EXPECT_EQ(console_.seed(), seeds[i]);
    EXPECT_EQ(value, static_cast<float>(seeds[i]) / kTwoTo24);
    EXPECT_NEAR(value, approx[i], 1e-7);
  }
  EXPECT_EQ(console_.stats().randomDraws, 3u);
}

TEST_F(RandomTest, LargestDrawStaysInsideTheGamesRanges) {
  console_.setSeed(0xC4C4EC);  // the seed whose successor is 16777215
  const float largest = console_.randomUnit();
  ASSERT_EQ(console_.seed(), 16777215u);
  EXPECT_LT(largest, 1.0f);
  // In single precision the product rounds to 19.999998 and the sum to 22.999998. Rounding up to
  // 20 instead would have produced odds of 23.
  EXPECT_EQ(floor(largest * 20 + 3), 22.0f);  // odds 3..22, never 23
  EXPECT_EQ(floor(largest * 6 + 1), 6.0f);    // runner 1..6, never 7
}

TEST_F(RandomTest, SmallestDrawIsZero) {
  // 0 comes after the seed (0 - 12820163) / 16598013 mod 2^24.
  console_.setSeed(0xCDF641);
  EXPECT_EQ(console_.randomUnit(), 0.0f);
  EXPECT_EQ(floor(0.0f * 20 + 3), 3.0f);
}

TEST_F(RandomTest, ReseedAtNoonAndAHalfSecond) {
  console_.setSeed(0x123400);
  // The fields are hours, minutes, seconds and hundredths, so this is 43200.5 seconds, as a double
  // 0x40E5181000000000. Its top two 16-bit words give 0x40E5 ^ 0x1810 = 0x58F5, which replaces the
  // upper 16 bits of the seed. The 0x1234 set before disappears, and the low byte 00 stays.
  host_.setTime({12, 0, 0, 50});
  console_.reseedFromClock();
  EXPECT_EQ(console_.seed(), 0x58F500u);
  const float value = console_.randomUnit();
  EXPECT_EQ(value, 13418435.0f / kTwoTo24);
  EXPECT_EQ(floor(value * 20 + 3), 18.0f);
}

TEST_F(RandomTest, ReseedKeepsTheLowByte) {
  struct Case {
    const char* name;
    TimeOfDay time;
    std::uint32_t before;
    std::uint32_t after;
  };
  // Midnight is 0.0, whose double has no bits set in its top half.
  const Case cases[] = {
      {"noon, low byte AB", {12, 0, 0, 50}, 0x0000AB, 0x58F5AB},
      {"noon, low byte FF", {12, 0, 0, 50}, 0xFFFFFF, 0x58F5FF},
      {"midnight", {0, 0, 0, 0}, 0x654321, 0x000021},
      // 1.0 is 0x3FF0000000000000: 0x3FF0 ^ 0x0000.
      {"one second", {0, 0, 1, 0}, 0x000000, 0x3FF000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console_.setSeed(c.before);
    host_.setTime(c.time);
    console_.reseedFromClock();
    EXPECT_EQ(console_.seed(), c.after);
  }
}

TEST_F(RandomTest, ReseedRoundsTheTimeToSinglePrecision) {
  // 0.49 s in single precision is 0x3FDF5C2900000000 as a double: 0x3FDF ^ 0x5C29 = 0x63F6. The
  // double nearest 0.49 (0x3FDF5C28F5C28F5C) would give 0x63F7.
  host_.setTime({0, 0, 0, 49});
  console_.setSeed(0);
  console_.reseedFromClock();
  EXPECT_EQ(console_.seed(), 0x63F600u);
}

TEST(Floor, WholeAndNegativeValues) {
  struct Case {
    float x;
    float expected;
  };
  // The negative values tell rounding down from cutting off the fraction: -2.25 must give -3, not
  // -2. 0.99999994 is the largest float below 1, and 22.999998 is what the largest draw makes of
  // the odds.
  const Case cases[] = {{-0.5f, -1.0f},      {-2.0f, -2.0f}, {-2.25f, -3.0f},    {0.0f, 0.0f},
                        {0.99999994f, 0.0f}, {2.0f, 2.0f},   {22.999998f, 22.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(floor(c.x), c.expected);
  }
}

class DelayTest : public RandomTest {};

TEST_F(DelayTest, CountsBelowOneTakeNoDelay) {
  // NaN fails every comparison, so a test such as n < 1 alone would let it through, and -1e300
  // lies far outside any integer type. Neither may reach the conversion to a count, nor the host.
  for (double n : {0.0, 0.999, -5.0, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(n);
    console_.busyDelay(n);
  }
  EXPECT_EQ(host_.delays(), 0u);
  EXPECT_EQ(console_.stats().delays, 0u);
  EXPECT_EQ(console_.stats().delayIterations, 0u);
}

TEST_F(DelayTest, TheWholePartIsTheIterationCount) {
  console_.busyDelay(1);
  console_.busyDelay(1400.7);
  console_.busyDelay(400 * 10 + 1000);
  EXPECT_EQ(host_.delays(), 3u);
  EXPECT_EQ(host_.delayIterations(), 1u + 1400u + 5000u);
  EXPECT_EQ(console_.stats().delays, 3u);
  EXPECT_EQ(console_.stats().delayIterations, 6401u);
}

// Both values are too large for a 64-bit integer, and converting them directly would be undefined.
// Each is cut to 2^53, the limit up to which a double holds every whole number exactly.
TEST_F(DelayTest, HugeCountsAreCappedNotUndefined) {
  console_.busyDelay(1e300);
  console_.busyDelay(std::numeric_limits<double>::infinity());
  EXPECT_EQ(host_.delays(), 2u);
  EXPECT_EQ(host_.delayIterations(), 2u * (std::uint64_t{1} << 53));
}

}  // namespace
}  // namespace kw58::console
