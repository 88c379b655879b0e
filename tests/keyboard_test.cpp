// Polling the keyboard: key texts, queue order and bound, and what the host is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// Each test gets a fresh fixture, so its poll and key counts start from zero. host_ is declared
// before console_ because the console is constructed with a reference to it and must be destroyed
// first.
class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { console_.initScreen(); }

  host::HeadlessHost host_;
  Console console_{host_};
};

// An empty poll still counts as a poll, but not as a key.
TEST_F(KeyboardTest, NoKeyGivesTheEmptyTextEveryTime) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(console_.pollKey(), "");
  EXPECT_EQ(console_.stats().polls, 5u);
  EXPECT_EQ(console_.stats().keys, 0u);
}

TEST_F(KeyboardTest, KeysComeInTypingOrder) {
  // The last key is two bytes long and must come out of a single poll, not as two keys. Five keys
  // and the empty poll after them make the six polls counted below.
  host_.typeKeys({console::KeyText(keys::kUp), console::KeyText(keys::kDown), "P", "g",
                  "\x82\xa0"});  // あ from an input method
  const std::vector<std::string> expected = {std::string("\0H", 2), std::string("\0P", 2), "P", "g",
                                             "\x82\xa0"};
  for (const std::string& key : expected) {
    const KeyText got = console_.pollKey();
    EXPECT_EQ(got, key);
    EXPECT_EQ(got.size(), key.size());
  }
  EXPECT_EQ(console_.pollKey(), "");
  EXPECT_EQ(console_.stats().polls, 6u);
  EXPECT_EQ(console_.stats().keys, 5u);
}

TEST_F(KeyboardTest, SpecialKeyCodes) {
  struct Case {
    const char* name;
    KeyText key;
    char code;
  };
  const Case cases[] = {
      {"up", console::KeyText(keys::kUp), 'H'},
      {"down", console::KeyText(keys::kDown), 'P'},
      {"left", console::KeyText(keys::kLeft), 'K'},
      {"right", console::KeyText(keys::kRight), 'M'},
      {"home", console::KeyText(keys::kHome), 'G'},
      {"end", console::KeyText(keys::kEnd), 'O'},
      {"insert", console::KeyText(keys::kInsert), 'R'},
      {"delete", console::KeyText(keys::kDelete), 'S'},
      {"page up", console::KeyText(keys::kPageUp), 'I'},
      {"page down", console::KeyText(keys::kPageDown), 'Q'},
      {"F1", keys::function(1), 0x3B},
      {"F10", keys::function(10), 0x44},
      {"shift F1", keys::shiftedFunction(1), 0x54},
      {"shift F10", keys::shiftedFunction(10), 0x5D},
  };
  // Each key is polled before the next is typed, so a wrong result belongs to the case named in
  // the trace. The leading zero byte is what tells up from a typed H, as both carry the code 'H'.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.typeKey(c.key);
    const KeyText got = console_.pollKey();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], '\0');
    EXPECT_EQ(got[1], c.code);
  }
}

// Three polls for two keys, so the poll that finds nothing is covered as well as those that
// deliver a key.
TEST_F(KeyboardTest, PollingDrawsNothing) {
  const std::uint64_t revision = console_.screen().revision;
  host_.typeKeys({"a", console::KeyText(keys::kUp)});
  console_.pollKey();
  console_.pollKey();
  console_.pollKey();
  EXPECT_EQ(console_.screen().revision, revision);
  EXPECT_FALSE(console_.screen().textCursorVisible);
}

// A host that hands over a burst of keys at once, more than the queue holds.
class FloodHost : public host::HeadlessHost {
 public:
  void keyRequested(const KeyRequest&, const ScreenModel&, KeyQueue& keys) override {
    // Floods once only. Refilling the queue on later requests would keep the test's draining loop
    // from ever seeing the empty text.
    if (flooded_) return;
    flooded_ = true;
    // The bound is inclusive, so one key more than the capacity is offered: 257 pushes, of which
    // the last must return false and leave accepted at 256.
    for (std::size_t i = 0; i <= KeyQueue::kCapacity; ++i) {
      accepted += keys.push(std::string(1, static_cast<char>('a' + i % 26))) ? 1 : 0;
    }
  }
  std::size_t accepted = 0;

 private:
  bool flooded_ = false;
};

TEST(KeyQueueBound, TheKeyBeyondCapacityIsDropped) {
  FloodHost host;
  Console console(host);
  console.initScreen();
  std::size_t taken = 0;
  while (!console.pollKey().empty()) ++taken;
  EXPECT_EQ(host.accepted, KeyQueue::kCapacity);
  EXPECT_EQ(taken, KeyQueue::kCapacity);
  // Pins the number itself; the two checks above would still hold if kCapacity were changed.
  EXPECT_EQ(taken, 256u);
}

// An empty key has to be refused because pollKey returns the empty text to mean that no key is
// there. A full queue refuses the newcomer and keeps its oldest key, and one pop makes room for
// one push.
TEST(KeyQueueBound, QueueRefusesEmptyAndOverflowingKeys) {
  KeyQueue queue;
  EXPECT_FALSE(queue.push(""));
  for (std::size_t i = 0; i < KeyQueue::kCapacity; ++i) ASSERT_TRUE(queue.push("x"));
  EXPECT_FALSE(queue.push("y"));
  EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
  EXPECT_EQ(queue.pop(), "x");
  EXPECT_TRUE(queue.push("y"));
}

// A host that only records what each key request told it.
class RecordingHost : public Host {
 public:
  // The revision is copied at the moment of the request, since the screen goes on changing
  // afterwards.
  struct Seen {
    KeyRequest request;
    std::uint64_t revision;
  };
  void open(const ScreenModel&) override {}
  void close(GameEnd) override {}
  void keyRequested(const KeyRequest& request, const ScreenModel& screen, KeyQueue&) override {
    seen.push_back({request, screen.revision});
  }
  void delay(std::int64_t, const ScreenModel&, KeyQueue&) override {}
  TimeOfDay timeOfDay() override { return {}; }
  void beep() override {}
  std::vector<Seen> seen;
};

// The idle test of scripted play relies on the activity value: equal for two requests with
// nothing in between, different after any screen change, random draw or delay. Hosts take the
// screen revision off it to find the draws and delays alone.
TEST(KeyRequestActivity, FollowsScreenRandomAndDelay) {
  RecordingHost host;
  Console console(host);
  console.initScreen();
  struct Step {
    const char* name;
    void (*act)(Console&);
    bool screenChanges;
    bool otherChanges;
  };
  // Reseeding and a delay of zero count as no activity, while a draw or a real delay counts
  // without touching the screen.
  const Step steps[] = {
      {"nothing", [](Console&) {}, false, false},
      {"another poll", [](Console& c) { c.pollKey(); }, false, false},
      {"plot", [](Console& c) { c.plot(10, 10, 3); }, true, false},
      {"text", [](Console& c) { c.printText("A", LineEnd::No); }, true, false},
      {"palette", [](Console& c) { c.setPalette(15, 0); }, true, false},
      {"random draw", [](Console& c) { c.randomUnit(); }, false, true},
      {"reseed", [](Console& c) { c.reseedFromClock(); }, false, false},
      {"delay", [](Console& c) { c.busyDelay(1000); }, false, true},
      {"empty delay", [](Console& c) { c.busyDelay(0); }, false, false},
  };
  // Gives the first step an earlier request to compare with; without it, before - 1 would wrap
  // below zero.
  console.pollKey();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(console);
    // Counted after the step has acted, because "another poll" adds a request of its own. The two
    // requests compared are then the last one before the closing poll and that poll itself.
    const std::size_t before = host.seen.size();
    console.pollKey();
    ASSERT_EQ(host.seen.size(), before + 1);
    const RecordingHost::Seen& previous = host.seen[before - 1];
    const RecordingHost::Seen& latest = host.seen.back();
    EXPECT_FALSE(latest.request.lineEntry);
    EXPECT_EQ(latest.request.activity != previous.request.activity,
              step.screenChanges || step.otherChanges);
    // A screen change raises activity and revision alike, so it cancels out. If a plot takes
    // activity from 20 to 21 and revision from 7 to 8, the difference stays 13; a random draw
    // raises activity alone and makes it 14.
    EXPECT_EQ(
        latest.request.activity - latest.revision != previous.request.activity - previous.revision,
        step.otherChanges);
  }
}

// One empty poll is not yet waiting; it takes a second with nothing in between. The random draw
// then counts as work, so the next poll no longer looks idle.
TEST_F(KeyboardTest, HeadlessHostSeesThePollingGameWaiting) {
  console_.pollKey();
  EXPECT_FALSE(host_.waitingForKey());
  console_.pollKey();
  EXPECT_TRUE(host_.waitingForKey());
  console_.randomUnit();
  console_.pollKey();
  EXPECT_FALSE(host_.waitingForKey());
}

}  // namespace
}  // namespace kw58::console
