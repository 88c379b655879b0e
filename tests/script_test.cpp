// The script runner against a hand-driven game: which request gets which key, when lines run,
// and how wait, polls, snap and clock line up with the game's key requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/common/exit_status.h"
#include "host/script/headless_feed.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"
#include "host/script/script_runner.h"

namespace kw58::host {
namespace {

using console::KeyText;

// Stands in for the console: asks the host for keys the way Console does, with an activity
// value the test controls.
class FakeGame {
 public:
  // The callback captures this and touches requests_ and snaps_ only when a snap line runs, which
  // needs a request and so a finished object.
  explicit FakeGame(const std::string& scriptText)
      : screen_(std::make_unique<console::ScreenModel>()),
        runner_(parseScript(scriptText, "t.script"), clockSetter(host_),
                [this](const std::string& name, const console::ScreenModel& screen) {
                  // Each snapshot is logged as name@request:revision. "after-b@3:2" means it was
                  // taken during the third request, after two drawings.
                  snaps_.push_back(name + "@" + std::to_string(requests_) + ":" +
                                   std::to_string(screen.revision));
                }) {
    // Done in the body, when host and runner both exist.
    feedFrom(host_, runner_);
  }

  // One key request; the result is what pollKey would return.
  KeyText request(bool lineEntry = false) {
    // Counted before the host is asked, so a snapshot taken during this request carries its
    // number, and a request that throws is counted too.
    ++requests_;
    host_.keyRequested({lineEntry, activity_}, *screen_, keys_);
    return keys_.pop();
  }
  // The game drew something new, as the console reports it.
  void draw() {
    // Flipping a pixel makes the picture really differ. The revision and the activity value move
    // together here, while think() moves the activity alone.
    screen_->pixels[0] ^= 1;
    ++screen_->revision;
    ++activity_;
  }
  // A random draw or a delay.
  void think() { ++activity_; }
  // Requests until a key arrives; returns the key and how many empty requests came first.
  std::pair<KeyText, int> nextKey() {
    int empty = 0;
    // There is no limit of its own: the loop ends with a key or with the exception of a used-up
    // script.
    for (;;) {
      KeyText key = request();
      if (!key.empty()) return {key, empty};
      ++empty;
    }
  }

  HeadlessHost& host() { return host_; }
  const std::vector<std::string>& snaps() const { return snaps_; }
  int requests() const { return requests_; }

 private:
  HeadlessHost host_;
  std::unique_ptr<console::ScreenModel> screen_;
  console::KeyQueue keys_;
  std::uint64_t activity_ = 0;
  int requests_ = 0;
  std::vector<std::string> snaps_;
  // Declared last because members are built in this order, and its initialiser already uses host_.
  ScriptRunner runner_;
};

// The status that ends the run within ten requests, or -1.
int endStatus(FakeGame& game, bool lineEntry = false) {
  try {
    for (int i = 0; i < 10; ++i) game.request(lineEntry);
  } catch (const console::ProgramExit& exit) {
    return exit.status;
  }
  // Minus one tells a game that is still running from one that ended, whatever its status.
  return -1;
}

TEST(ScriptRunner, KeysArriveOnePerRequestInOrder) {
  FakeGame game("key a b\ntype cd\nkey enter\n");
  EXPECT_EQ(game.request(), "a");
  EXPECT_EQ(game.request(), "b");
  EXPECT_EQ(game.request(), "c");
  EXPECT_EQ(game.request(), "d");
  EXPECT_EQ(game.request(), "\r");
  EXPECT_EQ(endStatus(game), exitStatus(ExitStatus::EndedWhileWaiting));
}

// The end comes with the request after the last key, not with the last key itself, so the game
// still gets to handle "a".
TEST(ScriptRunner, UsedUpEndsAtTheFirstRequestWithNothingLeft) {
  FakeGame game("key a\n");
  EXPECT_EQ(game.request(), "a");
  EXPECT_THROW(game.request(), console::ProgramExit);
  EXPECT_EQ(game.requests(), 2);
}

TEST(ScriptRunner, AnEmptyScriptEndsAtOnce) {
  FakeGame game("# nothing\n");
  EXPECT_EQ(endStatus(game), exitStatus(ExitStatus::EndedWhileWaiting));
  EXPECT_EQ(game.requests(), 1);
}

// Keys are handed over one per request, so a line far longer than the key queue would hold loses
// nothing. The final "y" shows that the end of the text arrives too.
TEST(ScriptRunner, LongTypedTextIsNeverDropped) {
  const std::string text(600, 'x');
  FakeGame game("type " + text + "y\n");
  for (int i = 0; i < 600; ++i) ASSERT_EQ(game.request(), "x") << "key " << i;
  EXPECT_EQ(game.request(), "y");
}

// A snap line runs inside the next key request. By then the game has answered "b" with its second
// drawing, and the same request goes on to deliver "c": hence request 3 and revision 2.
TEST(ScriptRunner, SnapShowsTheScreenAtTheFirstRequestAfterTheLastKey) {
  FakeGame game("key a b\nsnap after-b\nkey c\n");
  EXPECT_EQ(game.request(), "a");
  game.draw();
  EXPECT_EQ(game.request(), "b");
  game.draw();  // the game answers b before it asks again
  EXPECT_EQ(game.request(), "c");
  EXPECT_EQ(game.snaps(), std::vector<std::string>{"after-b@3:2"});
}

TEST(ScriptRunner, ClockActsAtOnceAndStandsStill) {
  FakeGame game("key a\nclock 01:02:03.04\nkey b\n");
  EXPECT_EQ(game.host().timeOfDay().hours, 12);  // before the first clock line
  EXPECT_EQ(game.host().timeOfDay().minutes, 0);
  EXPECT_EQ(game.request(), "a");
  // The clock line waits for its turn: after "a" the host still shows its starting time of 12:00,
  // and the next request sets the new time before it delivers "b".
  EXPECT_EQ(game.host().timeOfDay().hours, 12);
  EXPECT_EQ(game.request(), "b");
  const console::TimeOfDay time = game.host().timeOfDay();
  EXPECT_EQ(time.hours, 1);
  EXPECT_EQ(time.minutes, 2);
  EXPECT_EQ(time.seconds, 3);
  EXPECT_EQ(time.hundredths, 4);
}

TEST(ScriptRunner, PollsGiveExactlyNEmptyRequests) {
  struct Case {
    int polls;
  };
  for (const Case c : {Case{1}, Case{2}, Case{7}}) {
    SCOPED_TRACE(c.polls);
    FakeGame game("key a\npolls " + std::to_string(c.polls) + "\nkey b\n");
    EXPECT_EQ(game.request(), "a");
    // The count starts with the request after "a", so each polls line accounts for exactly its own
    // number of empty requests.
    const auto [key, empty] = game.nextKey();
    EXPECT_EQ(key, "b");
    EXPECT_EQ(empty, c.polls);
  }
}

TEST(ScriptRunner, PollsAtTheEndThenUsedUp) {
  FakeGame game("polls 3\n");
  EXPECT_EQ(game.request(), "");
  EXPECT_EQ(game.request(), "");
  EXPECT_EQ(game.request(), "");
  // The three polls are used up, and the fourth request finds no line left.
  EXPECT_THROW(game.request(), console::ProgramExit);
}

TEST(ScriptRunner, WaitSettlesOnTwoQuietRequestsInARow) {
  // The game keeps drawing for `busy` requests after the key, then sits still.
  struct Case {
    int busy;
  };
  // With busy = 1: request 1 gives "a" and the game draws; request 2 reaches the wait and the game
  // draws again; request 3 sees the change and starts over; request 4 is quiet, so the wait
  // settles, the snapshot is taken and "b" arrives. That makes 2 empty requests and "quiet@4:2".
  for (const Case c : {Case{0}, Case{1}, Case{5}}) {
    SCOPED_TRACE(c.busy);
    FakeGame game("key a\nwait\nsnap quiet\nkey b\n");
    EXPECT_EQ(game.request(), "a");
    game.draw();
    int empty = 0;
    KeyText key;
    for (;;) {
      key = game.request();
      if (!key.empty()) break;
      ++empty;
      // Drawn after the empty request, so it is the following request that notices the change.
      if (empty <= c.busy) game.draw();
    }
    EXPECT_EQ(key, "b");
    // The request that reaches the wait is the first of the two; each busy one starts again.
    EXPECT_EQ(empty, c.busy + 1);
    ASSERT_EQ(game.snaps().size(), 1u);
    EXPECT_EQ(game.snaps()[0],
              "quiet@" + std::to_string(c.busy + 3) + ":" + std::to_string(c.busy + 1));
  }
}

// think() leaves the screen as it is, so this shows that waiting is judged by the activity value
// and not by the picture alone.
TEST(ScriptRunner, RandomDrawsAndDelaysKeepTheGameBusy) {
  FakeGame game("key a\nwait\nkey b\n");
  EXPECT_EQ(game.request(), "a");
  for (int i = 0; i < 5; ++i) {
    game.think();
    EXPECT_EQ(game.request(), "") << "request " << i;
  }
  game.think();
  EXPECT_EQ(game.request(), "");
  // The request before followed a think() and counts as the first of the two; this one finds the
  // same activity value and settles the wait.
  EXPECT_EQ(game.request(), "b");
}

TEST(ScriptRunner, WaitCountsOnlyRequestsFromItsOwnLine) {
  // Two quiet requests spent on polls must not satisfy the wait that follows.
  FakeGame game("polls 2\nwait\nkey b\n");
  EXPECT_EQ(game.request(), "");
  EXPECT_EQ(game.request(), "");
  EXPECT_EQ(game.request(), "");  // reaches the wait: first of its two
  EXPECT_EQ(game.request(), "b");
}

// A game reading a whole line is plainly waiting for input, so no second quiet request is needed:
// the request that reaches the wait already delivers the enter key.
TEST(ScriptRunner, LineEntryCountsAsWaitingAtOnce) {
  FakeGame game("key 1\nwait\nkey enter\n");
  EXPECT_EQ(game.request(true), "1");
  EXPECT_EQ(game.request(true), "\r");
}

TEST(ScriptRunner, WaitThatNeverSettlesIsAnErrorAtItsLine) {
  FakeGame game("key a\n\nwait\nkey b\n");
  EXPECT_EQ(game.request(), "a");
  std::uint64_t requests = 0;
  try {
    for (;;) {
      // Changes the activity before each request, so no two in a row are quiet.
      game.think();
      ++requests;
      ASSERT_EQ(game.request(), "");
      // Ends the loop with a failure if the limit is not enforced; otherwise the test would never
      // finish.
      ASSERT_LT(requests, kWaitRequestLimit + 1);
    }
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "t.script:3: wait did not settle within 1000000 key requests");
  }
  EXPECT_EQ(requests, kWaitRequestLimit);
}

// Host and runner are joined by hand because the snapshot callback has to throw, which FakeGame's
// does not. The runner must turn that plain error into a ScriptError with the file and the line of
// the snap.
TEST(ScriptRunner, SnapFailureIsAnErrorAtItsLine) {
  HeadlessHost host;
  ScriptRunner runner(parseScript("key a\nsnap x\n", "f.script"), clockSetter(host),
                      [](const std::string&, const console::ScreenModel&) {
                        throw std::runtime_error("cannot write /x.png");
                      });
  feedFrom(host, runner);
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  host.keyRequested({}, *screen, keys);
  EXPECT_EQ(keys.pop(), "a");
  try {
    host.keyRequested({}, *screen, keys);
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "f.script:2: cannot write /x.png");
  }
}

// With no keys left, the run ends on two requests in a row with the same activity value. Here 3 is
// the first quiet one, 4 differs and starts again, and the second 4 ends it.
TEST(HeadlessHost, TypedKeysEndWhenIdle) {
  HeadlessHost host;
  host.typeKeys({"g", std::string("\0H", 2)});
  host.setEndWhenIdle(true);
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  host.keyRequested({false, 1}, *screen, keys);
  EXPECT_EQ(keys.pop(), "g");
  host.keyRequested({false, 2}, *screen, keys);
  EXPECT_EQ(keys.pop(), std::string("\0H", 2));
  host.keyRequested({false, 3}, *screen, keys);  // first quiet request
  EXPECT_TRUE(keys.empty());
  host.keyRequested({false, 4}, *screen, keys);  // something changed: not idle yet
  EXPECT_THROW(host.keyRequested({false, 4}, *screen, keys), console::ProgramExit);
  // The request that threw is included.
  EXPECT_EQ(host.keyRequests(), 5u);
}

TEST(HeadlessHost, LineEntryWithNothingLeftEndsAtOnce) {
  HeadlessHost host;
  host.setEndWhenIdle(true);
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  try {
    // A line entry with no keys left ends the run on the first request, without a second one to
    // compare.
    host.keyRequested({true, 0}, *screen, keys);
    FAIL() << "no exit";
  } catch (const console::ProgramExit& exit) {
    EXPECT_EQ(exit.status, exitStatus(ExitStatus::EndedWhileWaiting));
  }
}

TEST(HeadlessHost, WithoutEndWhenIdleEmptyRequestsJustGiveNoKey) {
  HeadlessHost host;
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  // The activity value is the same all five times, which would end the run if setEndWhenIdle had
  // been called.
  for (int i = 0; i < 5; ++i) host.keyRequested({}, *screen, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(host.waitingForKey());
}

TEST(HeadlessHost, ManyTypedKeysWaitTheirTurnInsteadOfOverflowingTheQueue) {
  HeadlessHost host;
  std::vector<KeyText> typed;
  // The letters run through the alphabet and start again, so a lost or swapped key shows up as a
  // wrong letter at its index.
  for (int i = 0; i < 300; ++i) typed.push_back(std::string(1, static_cast<char>('a' + i % 26)));
  host.typeKeys(typed);
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  for (int i = 0; i < 300; ++i) {
    // The host keeps the typed keys itself and passes one on per request, so the queue never holds
    // more than one.
    host.keyRequested({}, *screen, keys);
    ASSERT_EQ(keys.pop(), typed[i]) << "key " << i;
  }
  EXPECT_EQ(host.keysNotYetTaken(), 0u);
}

TEST(HeadlessHost, DelaysAreCountedNotSlept) {
  HeadlessHost host;
  auto screen = std::make_unique<console::ScreenModel>();
  console::KeyQueue keys;
  host.delay(1400, *screen, keys);
  host.delay(10000, *screen, keys);
  // A delay of zero iterations is not counted: the result is 2 delays and 1400 + 10000 = 11400
  // iterations.
  host.delay(0, *screen, keys);
  EXPECT_EQ(host.delays(), 2u);
  EXPECT_EQ(host.delayIterations(), 11400u);
}

}  // namespace
}  // namespace kw58::host
