// The graphics layer: boxes with both corners included, pixels with colours taken modulo 16,
// rounded single-precision coordinates, capture, the XOR blit, and the palette.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/compose.h"
#include "console/console.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// Each test starts with an initialised screen whose pixels are all index 0. Most checks compare
// stored palette indices through screen() or captureBlock; the last two palette tests go on to
// composeRgb to see the resulting colours.
class ConsoleDrawing : public ::testing::Test {
 protected:
  void SetUp() override { console.initScreen(); }

  // This is a reference to the live model, so a test that compares before and after must copy it
  // first, as the XOR tests do.
  const ScreenModel& screen() const { return console.screen(); }

  // Counts over the whole screen, so an exact total also proves that no stray pixel was drawn
  // elsewhere.
  int countPixels(std::uint8_t index) const {
    int count = 0;
    for (std::uint8_t pixel : screen().pixels) count += pixel == index ? 1 : 0;
    return count;
  }

  // A busy, uneven pattern of every index, so XOR and capture faults cannot hide.
  void paintPattern(int x0, int y0, int width, int height) {
    // The terms mix x and y, so a shifted origin or a wrong row length shows up as a mismatch. For
    // example, (1, 1) gives 11 and (2, 1) gives 19 % 16 = 3.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) console.plot(x0 + x, y0 + y, (x * 7 + y * 3 + x * y) % 16);
    }
  }

  host::HeadlessHost host;
  Console console{host};
};

// Both corners are included, so the top and bottom edges have 590 - 225 + 1 = 366 pixels each. The
// sides span 16 rows, but their ends belong to those edges, which leaves 14 each.
TEST_F(ConsoleDrawing, DrawBoxSetsOnlyTheFourEdges) {
  console.drawBox(225, 65, 590, 80, 4);
  for (int x = 225; x <= 590; ++x) {
    EXPECT_EQ(screen().pixel(x, 65), 4) << "x " << x;
    EXPECT_EQ(screen().pixel(x, 80), 4) << "x " << x;
  }
  for (int y = 65; y <= 80; ++y) {
    EXPECT_EQ(screen().pixel(225, y), 4) << "y " << y;
    EXPECT_EQ(screen().pixel(590, y), 4) << "y " << y;
  }
  EXPECT_EQ(screen().pixel(226, 66), 0) << "nothing inside";
  EXPECT_EQ(screen().pixel(589, 79), 0);
  EXPECT_EQ(countPixels(4), 2 * 366 + 2 * 14) << "nothing outside";
}

// Columns 10..13 and rows 20..22 make 4 * 3 pixels in any corner order. The clear between cases
// keeps one case from passing on the pixels of another.
TEST_F(ConsoleDrawing, FillBoxIncludesCornersWhicheverWayRoundTheyCome) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"top-left first", 10, 20, 13, 22},
      {"bottom-right first", 13, 22, 10, 20},
      {"mixed corners", 10, 22, 13, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.clearScreen();
    console.fillBox(c.x1, c.y1, c.x2, c.y2, 6);
    EXPECT_EQ(countPixels(6), 4 * 3);
    EXPECT_EQ(screen().pixel(10, 20), 6);
    EXPECT_EQ(screen().pixel(13, 22), 6);
    EXPECT_EQ(screen().pixel(14, 22), 0);
    EXPECT_EQ(screen().pixel(10, 23), 0);
  }
}

// The frame lies just outside the filled area, so it overwrites none of it and the count for index
// 15 stays 637 * 397. Row 0 and column 0 are not touched.
TEST_F(ConsoleDrawing, FrameAndBackgroundOfAFramedScreen) {
  console.fillBox(2, 2, 638, 398, 15);
  console.drawBox(1, 1, 639, 399, 7);
  EXPECT_EQ(screen().pixel(0, 0), 0) << "the outer pixel ring stays black";
  EXPECT_EQ(screen().pixel(1, 1), 7);
  EXPECT_EQ(screen().pixel(639, 399), 7);
  EXPECT_EQ(screen().pixel(2, 2), 15);
  EXPECT_EQ(screen().pixel(638, 398), 15);
  EXPECT_EQ(countPixels(15), 637 * 397);
}

// 19 is 16 + 3, so it becomes 3; -1 has all its low bits set, so it becomes 15. Pixels and boxes
// must agree on this.
TEST_F(ConsoleDrawing, GraphicsColoursKeepTheirLowFourBits) {
  struct Case {
    int colour;
    std::uint8_t index;
  };
  const Case cases[] = {{0, 0}, {15, 15}, {16, 0}, {19, 3}, {-1, 15}, {255, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE("colour " + std::to_string(c.colour));
    console.plot(100, 100, c.colour);
    EXPECT_EQ(screen().pixel(100, 100), c.index);
    console.fillBox(0, 0, 1, 1, c.colour);
    EXPECT_EQ(screen().pixel(1, 1), c.index);
  }
}

// A half goes to the even neighbour: 110.5 gives 110 but 111.5 gives 112. Halving the value for y
// exercises both arguments: 110.5 / 2 = 55.25 gives row 55. A count of one proves that the pixel
// landed on the screen, also for -0.4, which rounds to 0.
TEST_F(ConsoleDrawing, SinglePrecisionCoordinatesRoundHalvesToEven) {
  struct Case {
    float value;
    int pixel;
  };
  const Case cases[] = {{110.5f, 110}, {111.5f, 112}, {2.5f, 2},     {3.5f, 4}, {0.49f, 0},
                        {7.51f, 8},    {0.5f, 0},     {638.5f, 638}, {-0.4f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("coordinate " + std::to_string(c.value));
    EXPECT_EQ(Coord(c.value).value(), c.pixel);
    console.clearScreen();
    console.plot(c.value, c.value / 2, 5);
    EXPECT_EQ(countPixels(5), 1);
    EXPECT_EQ(screen().pixel(c.pixel, Coord(c.value / 2).value()), 5);
  }
}

TEST(Coord, RoundingTable) {
  struct Case {
    float value;
    int whole;
  };
  const Case cases[] = {
      {-2.5f, -2},
      {-3.5f, -4},
      {-0.5f, 0},
      {-1.6f, -2},
      {1000000.5f, 1000000},
      {1000001.5f, 1000002},
      {4194303.5f, 4194304},
      {0.49999997f, 0},
      {5000000.0f, Coord::kOutOfRange},
      {std::numeric_limits<float>::quiet_NaN(), Coord::kOutOfRange},
      {std::numeric_limits<float>::infinity(), Coord::kOutOfRange},
      {-std::numeric_limits<float>::infinity(), Coord::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("coordinate " + std::to_string(c.value));
    EXPECT_EQ(Coord(c.value).value(), c.whole);
  }
  EXPECT_EQ(Coord(110.5).value(), 110) << "a double goes through single precision";
  EXPECT_EQ(Coord(-7).value(), -7) << "whole numbers pass unchanged";
}

// The corners are given bottom-right first, yet the block starts at the top-left pixel (300, 200).
// Its size is 323 - 300 + 1 = 24 each way, 576 pixels in all, and at() takes the column before the
// row. Equal corners give one pixel, not an empty block.
TEST_F(ConsoleDrawing, CaptureRecordsSizeAndPixelsRowByRow) {
  paintPattern(300, 200, 30, 30);
  const CapturedBlock block = console.captureBlock(323, 223, 300, 200);
  ASSERT_EQ(block.width, 24);
  ASSERT_EQ(block.height, 24);
  ASSERT_EQ(block.pixels.size(), 576u);
  for (int j = 0; j < 24; ++j) {
    for (int i = 0; i < 24; ++i) {
      ASSERT_EQ(block.at(i, j), screen().pixel(300 + i, 200 + j)) << i << "," << j;
    }
  }
  const CapturedBlock one = console.captureBlock(639, 399, 639, 399);
  EXPECT_EQ(one.width, 1);
  EXPECT_EQ(one.height, 1);
}

// The target area is still index 0, and 0 XOR v is v, so the copy equals the captured block
// exactly.
TEST_F(ConsoleDrawing, XorBlitOntoBlackShowsTheCapturedPicture) {
  paintPattern(0, 0, 24, 24);
  const CapturedBlock block = console.captureBlock(0, 0, 23, 23);
  console.xorBlit(400, 300, block);
  EXPECT_EQ(console.captureBlock(400, 300, 423, 323), block);
}

// XOR with the same block twice cancels out, as long as 110.5 rounds to column 110 both times. The
// check in between rules out a blit that does nothing.
TEST_F(ConsoleDrawing, XorBlitTwiceRestoresTheScreen) {
  paintPattern(0, 0, 24, 24);
  const CapturedBlock block = console.captureBlock(0, 0, 23, 23);
  paintPattern(100, 100, 60, 40);
  const ScreenModel before = screen();
  console.xorBlit(110.5f, 101, block);
  EXPECT_NE(screen().pixels, before.pixels);
  console.xorBlit(110.5f, 101, block);
  EXPECT_EQ(screen().pixels, before.pixels);
}

// The shapes cover a single pixel, odd widths and the full 640, and the last case ends exactly on
// row 399.
TEST_F(ConsoleDrawing, XorBlitOfEveryBlockShapeTable) {
  struct Case {
    int width;
    int height;
    int x;
    int y;
  };
  const Case cases[] = {{24, 24, 301, 150}, {1, 1, 5, 5},   {7, 3, 631, 396},
                        {13, 5, 0, 0},      {9, 2, 100, 7}, {640, 2, 0, 398}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.x) + "," + std::to_string(c.y));
    console.clearScreen();
    paintPattern(0, 0, 640, 4);
    const CapturedBlock block = console.captureBlock(0, 0, c.width - 1, c.height - 1);
    // The source rows are blacked out because some targets, such as the one at (0, 0), overlap
    // them. The blit must land on index 0 to reproduce the block.
    console.fillBox(0, 0, 639, 3, 0);
    console.xorBlit(c.x, c.y, block);
    EXPECT_EQ(console.captureBlock(c.x, c.y, c.x + c.width - 1, c.y + c.height - 1), block);
    // The second half blits over existing pixels, where only a pair of identical blits restores
    // the screen.
    paintPattern(0, 0, 640, 4);
    const ScreenModel before = screen();
    console.xorBlit(c.x, c.y, block);
    console.xorBlit(c.x, c.y, block);
    EXPECT_EQ(screen().pixels, before.pixels);
  }
}

// 15 XOR 3 is 1111 XOR 0011 = 1100, which is 12. The neighbour stays 15 because the block is a
// single pixel.
TEST_F(ConsoleDrawing, XorBlitMixesIndicesBitByBit) {
  console.fillBox(0, 0, 0, 0, 3);
  const CapturedBlock three = console.captureBlock(0, 0, 0, 0);
  console.fillBox(50, 50, 60, 60, 15);
  console.xorBlit(55, 55, three);
  EXPECT_EQ(screen().pixel(55, 55), 12);
  EXPECT_EQ(screen().pixel(56, 55), 15);
}

// 616 + 23 = 639 and 376 + 23 = 399, so the block's last pixel is the screen's last one.
TEST_F(ConsoleDrawing, XorBlitReachesTheBottomRightCorner) {
  paintPattern(0, 0, 24, 24);
  const CapturedBlock block = console.captureBlock(0, 0, 23, 23);
  console.xorBlit(616, 376, block);
  EXPECT_EQ(console.captureBlock(616, 376, 639, 399), block);
}

// A default block holds no pixels. It must leave the revision still as well, since nothing visible
// changes.
TEST_F(ConsoleDrawing, XorBlitOfAnEmptyBlockChangesNothing) {
  paintPattern(0, 0, 30, 30);
  const ScreenModel before = screen();
  console.xorBlit(0, 0, CapturedBlock{});
  console.xorBlit(639, 399, CapturedBlock{});
  EXPECT_EQ(screen().pixels, before.pixels);
  EXPECT_EQ(screen().revision, before.revision);
}

TEST_F(ConsoleDrawing, GraphicsLeaveTheTextLayerAlone) {
  console.locate(1, 1);
  console.printText("ABC", LineEnd::No);
  // auto makes a copy here; a reference would compare the cells with themselves.
  const auto cells = screen().cells;
  console.fillBox(0, 0, 639, 399, 9);
  const CapturedBlock block = console.captureBlock(0, 0, 23, 15);
  console.xorBlit(0, 0, block);
  EXPECT_EQ(screen().cells, cells);
}

// Pixels store an index that is looked up when the picture is composed, so changing entry 15 to 0
// turns the filled area black without redrawing. Text written in colour 7 does not follow entry
// 15.
TEST_F(ConsoleDrawing, SetPaletteRecoloursEarlierPixelsButNotText) {
  console.fillBox(2, 2, 638, 398, 15);
  console.locate(2, 2);
  console.printText("A", LineEnd::No);  // the cell at x 8..15, y 16..31
  console.setPalette(15, 0);
  EXPECT_EQ(screen().palette[15], 0);
  EXPECT_EQ(screen().palette[14], kDefaultPalette[14]);
  EXPECT_EQ(screen().pixel(300, 300), 15) << "the pixels keep their index";

  const RgbImage image = composeRgb(screen());
  auto rgbAt = [&](int x, int y) {
    // The image holds three bytes per pixel, row by row: (2, 2) starts at (2 * 640 + 2) * 3 =
    // 3846.
    const std::size_t at = (static_cast<std::size_t>(y) * kScreenWidth + x) * 3;
    return std::array<int, 3>{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
  };
  const std::array<int, 3> black{0, 0, 0};
  const std::array<int, 3> white{255, 255, 255};
  EXPECT_EQ(rgbAt(2, 2), black);
  EXPECT_EQ(rgbAt(638, 398), black);
  // Counting white pixels is needed because a cell with no letter at all would also pass the
  // black-or-white check below.
  int glyphPixels = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 8; x < 16; ++x) {
      const auto rgb = rgbAt(x, y);
      EXPECT_TRUE(rgb == black || rgb == white) << x << "," << y;
      glyphPixels += rgb == white ? 1 : 0;
    }
  }
  EXPECT_GT(glyphPixels, 0) << "the letter keeps its white";
}

// A value holds three 4-bit levels, red highest and blue lowest. 0x0A5 splits into 0, 10 and 5,
// and multiplying by 17 stretches 0..15 to 0..255, giving 0, 170 and 85. The first three bytes
// show entry 0 because nothing was drawn at pixel (0, 0).
TEST_F(ConsoleDrawing, PaletteValueSplitsIntoLevels) {
  console.setPalette(12, 1792);  // red level 7 alone
  console.setPalette(13, 4095);
  console.setPalette(0, 0x0A5);
  const RgbImage image = composeRgb(screen());
  EXPECT_EQ(screen().palette[12], 0x700);
  EXPECT_EQ(image.rgb[0], 0);
  EXPECT_EQ(image.rgb[1], 10 * 17);
  EXPECT_EQ(image.rgb[2], 5 * 17);
}

}  // namespace
}  // namespace kw58::console
