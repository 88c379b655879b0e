// Calls outside the console's limits stop with a ConsoleFault whose message names the operation
// and the bad value, and leave the screen as it was; calls at the limits pass.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// Holds a fresh console on a headless host for each test, with the screen already set up by SetUp.
// The host is declared before the console because the console's initialiser takes it, and members
// are built in declaration order and destroyed in reverse.
class ConsoleFaults : public ::testing::Test {
 protected:
  void SetUp() override { console.initScreen(); }

  host::HeadlessHost host;
  Console console{host};
};

// Gives a block whose pixel count matches its stated size, with every pixel set to 1: side 24
// gives 24 * 24 = 576 entries. The out-of-place xorBlit rows need this, so that only the position
// can be at fault.
CapturedBlock squareBlock(int side) {
  CapturedBlock block;
  block.width = side;
  block.height = side;
  block.pixels.assign(static_cast<std::size_t>(side * side), 1);
  return block;
}

// Compares the whole message, while the table below looks only for a part of it. The text must
// carry the current window's bounds as well as the bad row.
TEST_F(ConsoleFaults, LocateNamesTheRowAndTheWindow) {
  try {
    console.locate(26, 1);
    FAIL() << "no fault";
  } catch (const ConsoleFault& fault) {
    EXPECT_STREQ(fault.what(), "locate: row 26 outside the scroll window 1..24 and row 25");
  }
}

// Runs every row on the same console: reset the window, copy the screen, make the call, then look
// at the message and the picture. A new row must therefore not depend on state left by an earlier
// one.
TEST_F(ConsoleFaults, OutOfLimitCallsTable) {
  struct Case {
    const char* name;
    std::function<void(Console&)> call;
    std::string message;  // must appear in the fault's text
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The reach in the xorBlit rows is start + size - 1: 620 + 24 - 1 = 643 and 390 + 24 - 1 = 413.
  // The plot rows show that coordinates are rounded before they are compared, as 639.5 is reported
  // as 640.
  const Case cases[] = {
      {"locate row 0", [](Console& c) { c.locate(0, 1); }, "locate: row 0 outside"},
      {"locate column 0", [](Console& c) { c.locate(5, 0); }, "locate: column 0 outside 1..80"},
      {"locate column 81", [](Console& c) { c.locate(5, 81); }, "locate: column 81 outside"},
      {"locate above a one-row window",
       [](Console& c) {
         // Row 22 is legal in the default 1..24 window, so the window has to shrink first for the
         // fault to occur.
         c.setScrollWindow(23, 23);
         c.locate(22, 1);
       },
       "locate: row 22 outside the scroll window 23..23 and row 25"},
      {"text colour 8", [](Console& c) { c.setTextColor(8); },
       "setTextColor: colour 8 outside 0..7"},
      {"text colour -1", [](Console& c) { c.setTextColor(-1); }, "setTextColor: colour -1"},
      {"window top 0", [](Console& c) { c.setScrollWindow(0, 5); }, "setScrollWindow: rows 0..5"},
      {"window upside down", [](Console& c) { c.setScrollWindow(6, 5); },
       "setScrollWindow: rows 6..5"},
      {"window bottom 26", [](Console& c) { c.setScrollWindow(1, 26); },
       "setScrollWindow: rows 1..26"},
      {"palette entry 16", [](Console& c) { c.setPalette(16, 0); },
       "setPalette: entry 16 outside 0..15"},
      {"palette entry -1", [](Console& c) { c.setPalette(-1, 0); }, "setPalette: entry -1"},
      {"palette value 4096", [](Console& c) { c.setPalette(15, 4096); },
       "setPalette: value 4096 outside 0..4095"},
      {"palette value -1", [](Console& c) { c.setPalette(12, -1); }, "setPalette: value -1"},
      {"plot x 640", [](Console& c) { c.plot(640, 0, 1); }, "plot: x 640 outside 0..639"},
      {"plot y 400", [](Console& c) { c.plot(0, 400, 1); }, "plot: y 400 outside 0..399"},
      {"plot x -1", [](Console& c) { c.plot(-1, 0, 1); }, "plot: x -1 outside"},
      {"plot rounds 639.5 up to 640", [](Console& c) { c.plot(639.5f, 0, 1); }, "plot: x 640"},
      {"plot x not a number", [nan](Console& c) { c.plot(nan, 0, 1); },
       "plot: x (huge or not a number) outside 0..639"},
      {"plot y huge", [](Console& c) { c.plot(0, 3.0e20f, 1); }, "plot: y (huge or not a number)"},
      {"drawBox x2 640", [](Console& c) { c.drawBox(0, 0, 640, 10, 1); }, "drawBox: x 640"},
      {"fillBox y1 -5", [](Console& c) { c.fillBox(0, -5, 10, 10, 1); }, "fillBox: y -5"},
      {"captureBlock y2 400", [](Console& c) { c.captureBlock(0, 0, 23, 400); },
       "captureBlock: y 400"},
      {"xorBlit at x 640", [](Console& c) { c.xorBlit(640, 0, squareBlock(24)); },
       "xorBlit: x 640"},
      {"xorBlit past the right edge", [](Console& c) { c.xorBlit(620, 0, squareBlock(24)); },
       "xorBlit: block 24x24 at x 620 reaches x 643 outside 0..639"},
      {"xorBlit past the bottom edge", [](Console& c) { c.xorBlit(0, 390, squareBlock(24)); },
       "xorBlit: block 24x24 at y 390 reaches y 413 outside 0..399"},
      {"xorBlit of a malformed block",
       [](Console& c) {
         // Leaves 575 of the 576 pixels while width and height still say 24, so the position is
         // legal and only the pixel count is wrong.
         CapturedBlock block = squareBlock(24);
         block.pixels.pop_back();
         c.xorBlit(0, 0, block);
       },
       "xorBlit: block 24x24 holds 575 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the 23..23 window that one row leaves behind; without this the later rows would start
    // in it.
    console.setScrollWindow(1, 24);
    // This has to be a copy. A reference to the console's live screen would be compared with
    // itself below and could not differ.
    const ScreenModel before = console.screen();
    try {
      c.call(console);
      // Records the failure but goes on, so one call that fails to throw does not hide the
      // remaining rows. FAIL would leave the test here.
      ADD_FAILURE() << "no fault";
    } catch (const ConsoleFault& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
    }
    // Nothing drawn by the failed call (the one-row window above is set up before the fault).
    EXPECT_EQ(console.screen().pixels, before.pixels);
    // The palette is compared separately from the pixels because a wrongly accepted setPalette
    // would change no pixel index.
    EXPECT_EQ(console.screen().palette, before.palette);
  }
}

// The partner of the table above, on the inner side of each limit. Row 25 is legal although it
// lies outside the 1..24 window, 639.4 rounds down to 639, box corners may come in reverse order,
// and a 24-wide block at 616 ends at 616 + 23 = 639.
TEST_F(ConsoleFaults, CallsAtTheLimitsPass) {
  // The first exception ends the whole block, so the calls after it are not tried.
  EXPECT_NO_THROW({
    console.locate(25, 80);
    console.locate(24, 1);
    console.setTextColor(0);
    console.setTextColor(7);
    console.setScrollWindow(25, 25);
    console.locate(25, 1);
    console.setScrollWindow(1, 1);
    console.setScrollWindow();
    for (int entry = 0; entry < kPaletteSize; ++entry) console.setPalette(entry, 4095);
    console.setPalette(12, 0);
    console.plot(639, 399, 1);
    console.plot(0, 0, 1);
    console.plot(639.4f, 399.4f, 1);
    console.drawBox(0, 0, 639, 399, 1);
    console.fillBox(639, 399, 0, 0, 1);
    console.captureBlock(0, 0, 639, 399);
    console.xorBlit(616, 376, squareBlock(24));
  });
}

// The box starts inside the screen and only its right edge, 700, is outside. Checking must
// therefore come before drawing: a box drawn up to the edge and then refused would leave pixels of
// colour 3.
TEST_F(ConsoleFaults, AFailedBoxDrawsNothingAtAll) {
  EXPECT_THROW(console.fillBox(10, 10, 700, 20, 3), ConsoleFault);
  // Relies on initScreen leaving every pixel 0. ASSERT stops at the first coloured pixel instead
  // of reporting each one.
  for (std::uint8_t pixel : console.screen().pixels) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace kw58::console
