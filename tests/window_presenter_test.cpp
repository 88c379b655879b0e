// The blinking entry cursor and the beep.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "console/compose.h"
#include "console/screen_model.h"
#include "host/common/entry_cursor.h"
#include "host/window/presenter.h"
#include "host/window/sdl_audio.h"

namespace kw58::host {
namespace {

// The index of pixel (x, y) in a picture `width` pixels wide.
std::size_t pixelIndex(int width, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

using console::ScreenModel;

TEST(WindowCursor, BlinksFromVisibleAfterEachChange) {
  using std::chrono::milliseconds;
  EXPECT_TRUE(entryCursorPhaseOn(milliseconds{0}));
  // The phase flips exactly at the half period: one millisecond earlier is still on, the half
  // period itself is off, and twice it is on again.
  EXPECT_TRUE(entryCursorPhaseOn(kEntryCursorBlinkHalfPeriod - milliseconds{1}));
  EXPECT_FALSE(entryCursorPhaseOn(kEntryCursorBlinkHalfPeriod));
  EXPECT_TRUE(entryCursorPhaseOn(kEntryCursorBlinkHalfPeriod * 2));
}

TEST(WindowCursor, UnderlinesTheEntryCellInTheTextColour) {
  auto screen = std::make_unique<ScreenModel>();
  screen->cursorRow = 23;
  screen->cursorColumn = 46;
  // Colour 6 must come out as opaque yellow, 0xFFFFFF00, in the picture.
  screen->textColour = 6;
  std::vector<std::uint32_t> picture(640 * 400, 0xFF000000u);
  drawEntryCursor(*screen, picture.data(), 640);
  const auto at = [&](int x, int y) { return picture[pixelIndex(640, x, y)]; };
  // Rows and columns count from 1 and a cell is 8 by 16 pixels, so column 46 starts at x 360 and
  // row 23 ends at y 367.
  const int left = 45 * 8;
  const int bottom = 23 * 16 - 1;
  EXPECT_EQ(at(left, bottom), 0xFFFFFF00u);
  // The far corner of the underline: 8 pixels wide and 2 tall, so x 360 to 367 on rows 366 and
  // 367.
  EXPECT_EQ(at(left + 7, bottom - 1), 0xFFFFFF00u);
  EXPECT_EQ(at(left, bottom - 2), 0xFF000000u) << "cursor too tall";
  EXPECT_EQ(at(left - 1, bottom), 0xFF000000u) << "cursor too wide";
  EXPECT_EQ(at(left + 8, bottom), 0xFF000000u) << "cursor too wide";

  // Column 81 (a pending wrap) keeps the cursor in sight at column 80.
  screen->cursorColumn = 81;
  // The first cursor is still in the picture, but it lies far left of x 639, so only this second
  // drawing can light that pixel.
  drawEntryCursor(*screen, picture.data(), 640);
  EXPECT_EQ(at(639, bottom), 0xFFFFFF00u);
}

TEST(WindowBeep, IsATwoKilohertzSquareWaveOfATenthOfASecond) {
  const std::vector<std::int16_t> samples = beepSamples();
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kBeepSampleRate / 10));
  int flips = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    ASSERT_EQ(std::abs(samples[i]), std::abs(samples[0])) << "not a square wave at " << i;
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++flips;
  }
  // Two flips a period: 2000 periods a second for 0.1 s.
  constexpr int kExpectedFlips = 2 * kBeepFrequency * kBeepMilliseconds / 1000;
  // 400 half periods have 399 edges between them; a 400th flip counts only if the wave starts
  // partway through a half period.
  EXPECT_GE(flips, kExpectedFlips - 1);
  EXPECT_LE(flips, kExpectedFlips);
  // As all samples share one magnitude, a positive first one also rules out silence.
  EXPECT_GT(samples[0], 0);
}

}  // namespace
}  // namespace kw58::host
