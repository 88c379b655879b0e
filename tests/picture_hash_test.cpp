// The screen checks of replays: the `check` line and the hash it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "host/script/headless_host.h"

#include "host/script/picture_hash.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

// The digest of a hasher that saw no screen before: the whole picture composed.
std::uint64_t freshHash(const console::ScreenModel& screen) {
  PictureHasher fresh;
  return fresh.hash(screen);
}

TEST(PictureHash, CheckLinesTakeOneHashAsTheRecorderWritesIt) {
  struct Case {
    const char* line;
    const char* error;  // nullptr: the line is good
  };
  const char* kNeedsHash = "check needs one hash of 16 lowercase hexadecimal digits";
  // Each bad line breaks the rule in one way: no hash, capitals, 15 digits, 17 digits, an x among
  // exactly 16 characters, or a second word. They all get the same message.
  const std::vector<Case> cases = {
      {"check 0123456789abcdef", nullptr},      {"  check\tffffffffffffffff  ", nullptr},
      {"check 0000000000000000", nullptr},      {"check", kNeedsHash},
      {"check 0123456789ABCDEF", kNeedsHash},   {"check 0123456789abcde", kNeedsHash},
      {"check 0123456789abcdef0", kNeedsHash},  {"check 0x23456789abcdef", kNeedsHash},
      {"check 0123456789abcdef 1", kNeedsHash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      const Script script = parseScript(std::string("# head\n") + c.line + "\n", "c.kw58");
      // Reached only when parsing did not throw, so a bad line that is accepted fails here.
      EXPECT_EQ(c.error, nullptr);
      ASSERT_EQ(script.commands.size(), 1u);
      EXPECT_EQ(script.commands[0].kind, CommandKind::Check);
      // The good hashes start with 0 or f, and neither occurs in "check", so the search lands on
      // the first digit. Writing the parsed number back must keep its leading zeros.
      EXPECT_EQ(pictureHashText(script.commands[0].hash),
                std::string(c.line).substr(std::string(c.line).find_first_of("0f"), 16));
    } catch (const ScriptError& error) {
      ASSERT_NE(c.error, nullptr) << error.what();
      EXPECT_EQ(error.what(), "c.kw58:2: " + std::string(c.error));
    }
  }
}

TEST(PictureHash, ACheckComparesThePictureNotTheTextLayerBeneathIt) {
  console::ScreenModel screen;
  const std::uint64_t blank = pictureHash(screen);
  // Each variant is a fresh copy of the blank screen, so a single kind of change explains the
  // result.
  console::ScreenModel same = screen;
  same.cursorRow = 9;  // not part of the picture
  same.textCursorVisible = true;
  EXPECT_EQ(pictureHash(same), blank);
  console::ScreenModel onePixel = screen;
  // The last pixel of the 640 x 400 picture, index 255999; a hash that stopped early would miss
  // it.
  onePixel.pixels[639 + 399 * 640] = 1;
  EXPECT_NE(pictureHash(onePixel), blank);
  console::ScreenModel palette = screen;
  // No pixel changes here, but the colour behind index 0 does, and that must count as another
  // picture.
  palette.palette[0] = 0x001;
  EXPECT_NE(pictureHash(palette), blank);
}

// Recordings hold these digits: XXH3 (default seed) of the 768,000 bytes of the picture, here
// of a black one and of one whose entry 0 is 0x123 (each pixel 17, 34, 51), as xxHash gives
// them for those bytes.
TEST(PictureHash, TheDigestIsXxh3OfThePictureBytes) {
  console::ScreenModel screen;
  EXPECT_EQ(pictureHashText(pictureHash(screen)), "181dde96ec24eb22");
  screen.palette[0] = 0x123;
  EXPECT_EQ(pictureHashText(pictureHash(screen)), "c417ff7ebb239efd");
  EXPECT_EQ(pictureHashText(freshHash(screen)), "c417ff7ebb239efd");
}

// The hasher of a replay's checks takes a digest again only for the same picture: after a
// change of one pixel, one cell or one palette entry, and after the change is undone, it gives
// exactly what a fresh hash of that screen gives.
TEST(PictureHasher, GivesTheFreshHashAfterEveryChangeAndTheSameAfterNone) {
  struct Case {
    const char* name;
    void (*change)(console::ScreenModel&);
    bool picture;  // whether the picture changes
  };
  using console::CellKind;
  using console::ScreenModel;
  using console::TextCell;
  const Case cases[] = {
      {"first pixel", [](ScreenModel& s) { s.pixels[0] = 5; }, true},
      {"last pixel, alone in the last row",
       [](ScreenModel& s) { s.pixels[s.pixels.size() - 1] ^= 1; }, true},
      {"a pixel under a glyph's blank bit", [](ScreenModel& s) { s.pixels[16 * 640 + 8] = 2; },
       true},
      {"a cell's text colour only", [](ScreenModel& s) { s.cells[81].colour = 2; }, true},
      {"a cell's byte", [](ScreenModel& s) { s.cells[81].byte = 'B'; }, true},
      {"the last cell",
       [](ScreenModel& s) {
         s.cells[1999] = TextCell{'Z', 7, CellKind::Single};
       },
       true},
      {"a double-width character's trail overwritten",
       [](ScreenModel& s) {
         s.cells[161] = TextCell{' ', 7, CellKind::Single};
       },
       true},
      {"the background colour's palette entry", [](ScreenModel& s) { s.palette[15] = 0x123; },
       true},
      {"a palette entry no pixel shows", [](ScreenModel& s) { s.palette[9] = 0xFFF; }, false},
      {"the screen cleared",
       [](ScreenModel& s) {
         s.pixels.fill(0);
         s.cells.fill(TextCell{});
       },
       true},
      {"the text cursor shown and moved",
       [](ScreenModel& s) {
         s.textCursorVisible = true;
         s.cursorRow = 25;
         s.cursorColumn = 80;
       },
       false},
      {"the revision count alone", [](ScreenModel& s) { s.revision += 7; }, false},
  };
  // A background of entry 15, a row of text with a kanji, a pixel of every other colour.
  console::ScreenModel start;
  start.pixels.fill(15);
  for (int i = 0; i < 8; ++i) start.pixels[200 * 640 + i] = static_cast<std::uint8_t>(i);
  start.cells[80] = {'A', 7, CellKind::Single};
  start.cells[81] = {'A', 6, CellKind::Single};
  start.cells[160] = {0x98, 7, CellKind::Lead};  // 枠
  start.cells[161] = {0x67, 7, CellKind::Trail};
  const std::uint64_t startHash = freshHash(start);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureHasher hasher;
    EXPECT_EQ(hasher.hash(start), startHash);
    console::ScreenModel changed = start;
    c.change(changed);
    const std::uint64_t fresh = freshHash(changed);
    EXPECT_EQ(fresh != startHash, c.picture);
    EXPECT_EQ(hasher.hash(changed), fresh);
    EXPECT_EQ(hasher.hash(changed), fresh) << "the same screen again";
    EXPECT_EQ(hasher.hash(start), startHash) << "the change undone";
  }
}

// One hasher through a long run of random changes, each to a few pixels, cells or palette
// entries anywhere (in one band, in several, at the picture's edges), some undone again: every
// digest is the fresh hash of that screen.
TEST(PictureHasher, KeepsToTheFreshHashThroughRandomChanges) {
  std::mt19937 random(58);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  console::ScreenModel screen;
  PictureHasher hasher;
  int changedPictures = 0;
  std::uint64_t previous = hasher.hash(screen);
  for (int step = 0; step < 300; ++step) {
    const console::ScreenModel before = screen;
    switch (pick(5)) {
      case 0:
        for (std::size_t i = pick(40); i-- > 0;) {
          screen.pixels[pick(screen.pixels.size())] = static_cast<std::uint8_t>(pick(16));
        }
        break;
      case 1: {  // a run along a row, maybe over a band's edge
        const std::size_t at = pick(screen.pixels.size() - 2000);
        std::fill_n(&screen.pixels[at], pick(2000), static_cast<std::uint8_t>(pick(16)));
        break;
      }
      case 2:
        for (std::size_t i = pick(6); i-- > 0;) {
          screen.cells[pick(screen.cells.size())] = {static_cast<std::uint8_t>(0x21 + pick(0x5E)),
                                                     static_cast<std::uint8_t>(pick(8)),
                                                     console::CellKind::Single};
        }
        break;
      case 3:
        screen.palette[pick(16)] = static_cast<console::PaletteValue>(pick(0x1000));
        break;
      default:
        break;  // nothing changed: the same digest
    }
    if (step % 7 == 6) screen = before;  // undone
    SCOPED_TRACE("step " + std::to_string(step));
    const std::uint64_t fresh = freshHash(screen);
    const std::uint64_t got = hasher.hash(screen);
    ASSERT_EQ(got, fresh);
    if (got != previous) ++changedPictures;
    previous = got;
  }
  EXPECT_GT(changedPictures, 150);
}

// Screen after screen as a game draws them, through the console: each check the hasher answers
// is the fresh hash of that screen.
TEST(PictureHasher, FollowsAConsoleFromScreenToScreen) {
  HeadlessHost host;
  console::Console console(host);
  console.initScreen();
  PictureHasher hasher;
  std::vector<std::uint64_t> seen;
  const auto check = [&](const char* after) {
    SCOPED_TRACE(after);
    const std::uint64_t fresh = freshHash(console.screen());
    EXPECT_EQ(hasher.hash(console.screen()), fresh);
    seen.push_back(fresh);
  };
  check("the first screen");
  console.fillBox(0, 0, 639, 399, 15);
  check("a background");
  console.setPalette(15, 0x456);
  check("its colour changed");
  console.locate(3, 5);
  console.printText("KW58", console::LineEnd::No);
  check("text");
  console.plot(639, 399, 1);
  check("one pixel in the last row");
  console.setPalette(15, 0x456);
  check("the same colour set again");
  console.clearScreen();
  check("the screen cleared");
  EXPECT_EQ(seen[5], seen[4]) << "nothing drawn";
  EXPECT_EQ(seen[6], seen[0]) << "black again, as at the start";
  EXPECT_EQ(std::set<std::uint64_t>(seen.begin(), seen.end()).size(), 5u);
}

}  // namespace
}  // namespace kw58::host
