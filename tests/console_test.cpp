// The screen's revision moves only for changes a player could see. Hosts present by it and the
// idle test ("waiting for a key") goes by it, so a key loop that writes its menu line, bar or
// palette entry again on every pass must leave it still.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

struct RevisionBench {
  host::HeadlessHost host;
  std::unique_ptr<Console> console = std::make_unique<Console>(host);
  RevisionBench() { console->initScreen(); }
  std::uint64_t revision() const { return console->screen().revision; }
};

TEST(ConsoleRevision, DoingTheSameTwiceCountsOnce) {
  struct Case {
    const char* name;
    std::function<void(Console&)> operation;
  };
  const Case cases[] = {
      {"text at a place",
       [](Console& c) {
         c.locate(10, 17);
         c.printText("\x81\x73\x90\xdd\x92\xe8\x81\x74 G:Start", LineEnd::Yes);  // 《設定》
       }},
      {"a number field",
       [](Console& c) {
         c.locate(3, 50);
         c.printUsing("########", 4338, LineEnd::No);
       }},
      {"a filled box", [](Console& c) { c.fillBox(221, 183, 229, 186, 8); }},
      {"an outline", [](Console& c) { c.drawBox(225, 65, 590, 80, 4); }},
      {"a pixel", [](Console& c) { c.plot(639, 399, 5); }},
      {"a palette entry", [](Console& c) { c.setPalette(15, 0x777); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RevisionBench bench;
    const std::uint64_t before = bench.revision();
    c.operation(*bench.console);
    const std::uint64_t afterFirst = bench.revision();
    EXPECT_GT(afterFirst, before) << "the first time changes the screen";
    c.operation(*bench.console);
    EXPECT_EQ(bench.revision(), afterFirst) << "doing it again changes nothing a player sees";
  }
}

TEST(ConsoleRevision, InvisibleStateChangesDoNotCount) {
  RevisionBench bench;
  const std::uint64_t before = bench.revision();
  bench.console->locate(12, 5);    // the cursor is hidden outside line entry
  bench.console->printSpaces(10);  // spaces over blank cells
  bench.console->setTextColor(4);  // only text written later shows it
  bench.console->clearScreen();    // a blank screen
  bench.console->setScrollWindow(23, 23);
  bench.console->printText("", LineEnd::Yes);  // blanks an already blank row
  CapturedBlock black = bench.console->captureBlock(0, 0, 23, 23);
  bench.console->xorBlit(100, 100, black);
  EXPECT_EQ(bench.revision(), before);
}

TEST(ConsoleRevision, ClearingADrawnScreenCountsOnce) {
  RevisionBench bench;
  bench.console->fillBox(0, 0, 9, 9, 3);
  const std::uint64_t drawn = bench.revision();
  bench.console->clearScreen();
  const std::uint64_t cleared = bench.revision();
  EXPECT_GT(cleared, drawn);
  bench.console->clearScreen();
  EXPECT_EQ(bench.revision(), cleared);
}

TEST(ConsoleRevision, ChangedContentCounts) {
  RevisionBench bench;
  bench.console->locate(5, 1);
  bench.console->printText("A", LineEnd::No);
  std::uint64_t last = bench.revision();
  bench.console->locate(5, 1);
  bench.console->setTextColor(2);
  bench.console->printText("A", LineEnd::No);
  EXPECT_GT(bench.revision(), last) << "the same letter in another colour";
  last = bench.revision();
  bench.console->fillBox(0, 0, 23, 23, 6);
  CapturedBlock yellow = bench.console->captureBlock(0, 0, 23, 23);
  bench.console->xorBlit(100, 100, yellow);
  EXPECT_GT(bench.revision(), last) << "a blit of a coloured block";
  last = bench.revision();
  bench.console->drawBox(0, 0, 23, 23, 2);
  EXPECT_GT(bench.revision(), last) << "an outline over a filled box of another colour";
}

}  // namespace
}  // namespace kw58::console
