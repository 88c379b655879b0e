// Delays on the wall clock, against a fake clock: a delay ends at its deadline and not before,
// the window is serviced all along (at the start, at least every few milliseconds and when it
// asks), the tail is spun rather than slept, and a quit thrown by the service ends the wait.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "console/host.h"
#include "host/window/pacing.h"

namespace kw58::host {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Each reading of the clock costs `readCost`; a sleep wakes `overshoot` after its target.
class FakeTime : public TimeSource {
 public:
  explicit FakeTime(nanoseconds overshoot = microseconds{60},
                    nanoseconds readCost = nanoseconds{200})
      : overshoot_(overshoot), readCost_(readCost) {}

  PacingTime now() override {
    now_ += readCost_;
    return now_;
  }
  void sleepUntil(PacingTime when) override {
    sleeps.push_back(when);
    if (when > now_) now_ = when + overshoot_;
  }
  PacingTime current() const { return now_; }

  std::vector<PacingTime> sleeps;

 private:
  PacingTime now_ = PacingTime{} + std::chrono::hours{1};
  nanoseconds overshoot_;
  nanoseconds readCost_;
};

TEST(WindowPacing, DelayLengthIsTwentyFiveMicrosecondsAnIteration) {
  EXPECT_EQ(delayLength(1000), milliseconds{25});
  EXPECT_EQ(delayLength(1400), milliseconds{35});
  EXPECT_EQ(delayLength(414 * 1000), milliseconds{414 * 25});
  EXPECT_EQ(delayLength(0), nanoseconds{0});
  EXPECT_EQ(delayLength(-5), nanoseconds{0});
}

TEST(WindowPacing, EndsAtTheDeadlineWhateverTheOvershoot) {
  struct Case {
    const char* name;
    nanoseconds overshoot;
    nanoseconds length;
  };
  const Case cases[] = {
      {"typical sleep", microseconds{60}, milliseconds{25}},
      {"sloppy sleep", microseconds{95}, milliseconds{25}},
      {"long delay", microseconds{60}, milliseconds{250}},
      {"shorter than the spin", microseconds{60}, microseconds{40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTime time(c.overshoot);
    const PacingTime deadline = time.current() + c.length;
    waitUntil(deadline, time, [] { return PacingTime::max(); });
    EXPECT_GE(time.current(), deadline);
    EXPECT_LT(time.current() - deadline, microseconds{5}) << "overran the deadline";
    for (PacingTime sleep : time.sleeps) {
      EXPECT_LE(sleep, deadline - kSpinTail) << "slept into the spun tail";
    }
  }
}

TEST(WindowPacing, ServicesTheWindowThroughoutTheDelay) {
  FakeTime time;
  const PacingTime start = time.current();
  const PacingTime deadline = start + milliseconds{25};
  std::vector<PacingTime> calls;
  waitUntil(deadline, time, [&] {
    calls.push_back(time.current());
    return PacingTime::max();
  });
  ASSERT_FALSE(calls.empty());
  EXPECT_LT(calls.front() - start, microseconds{10}) << "not serviced at the start";
  PacingTime previous = start;
  for (PacingTime call : calls) {
    EXPECT_LE(call - previous, kServiceInterval + microseconds{100});
    previous = call;
  }
  EXPECT_LE(deadline - calls.back(), kServiceInterval + kSpinTail + microseconds{100});
}

TEST(WindowPacing, WakesWhenTheServiceAsks) {
  FakeTime time;
  const PacingTime start = time.current();
  const PacingTime frameDue = start + microseconds{700};
  std::vector<PacingTime> calls;
  waitUntil(start + milliseconds{10}, time, [&] {
    calls.push_back(time.current());
    return calls.size() == 1 ? frameDue : PacingTime::max();
  });
  ASSERT_GE(calls.size(), 2u);
  EXPECT_GE(calls[1], frameDue);
  EXPECT_LT(calls[1] - frameDue, microseconds{100});
}

TEST(WindowPacing, ServiceAskingForThePastDoesNotSpin) {
  FakeTime time;
  const PacingTime start = time.current();
  int calls = 0;
  waitUntil(start + milliseconds{10}, time, [&] {
    ++calls;
    return start;  // always already due
  });
  // Each call is followed by a short sleep, so 10 ms cannot hold more than 200 of them.
  EXPECT_LE(calls, 10'000 / 50 + 1);
}

TEST(WindowPacing, QuitFromTheServiceEndsTheWait) {
  FakeTime time;
  const PacingTime start = time.current();
  int calls = 0;
  EXPECT_THROW(waitUntil(start + milliseconds{250}, time,
                         [&]() -> PacingTime {
                           if (++calls == 3) throw console::ProgramExit{0};
                           return PacingTime::max();
                         }),
               console::ProgramExit);
  EXPECT_EQ(calls, 3);
  EXPECT_LT(time.current() - start, milliseconds{10});
}

}  // namespace
}  // namespace kw58::host
