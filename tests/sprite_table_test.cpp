// The slime artwork: every frame against the frame table it was drawn from, slime NO.8's two
// frames pixel for pixel, the table read as one run, and plotFrame on a headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "host/script/headless_host.h"
#include "roster/sprites.h"

namespace kw58::roster {
namespace {

// Slime NO.8's frames as the artist handed them over, one row of 24 colour numbers a line.
// clang-format off
const char* const kGivenFrame14[kFrameSize] = {
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 0
    "0 0 0 0 0 0 0 0 6 0 0 8 0 0 6 0 0 0 0 0 0 0 0 0",  // row 1
    "0 0 0 0 0 0 0 6 6 6 0 8 0 6 6 6 0 0 0 0 0 0 0 0",  // row 2
    "0 0 0 0 0 0 0 6 6 6 6 8 6 6 6 6 0 0 0 0 0 0 0 0",  // row 3
    "0 0 0 0 0 0 0 0 6 6 0 8 0 6 6 0 0 0 0 0 0 0 0 0",  // row 4
    "0 0 0 0 0 0 0 0 0 0 0 8 0 0 0 0 0 0 0 0 0 0 0 0",  // row 5
    "0 0 0 0 0 0 0 0 0 0 8 8 8 0 0 0 0 0 0 0 0 0 0 0",  // row 6
    "0 0 0 0 0 0 0 0 0 0 8 8 8 0 0 0 0 0 0 0 0 0 0 0",  // row 7
    "0 0 0 0 0 0 0 0 0 8 8 8 8 8 8 0 0 0 0 0 0 0 0 0",  // row 8
    "0 0 0 0 0 0 0 0 8 8 8 8 8 8 8 8 0 0 0 0 0 0 0 0",  // row 9
    "0 0 0 0 0 0 0 8 8 8 8 8 8 8 8 8 8 0 0 0 0 0 0 0",  // row 10
    "0 0 0 0 0 0 8 8 8 0 0 8 8 8 0 0 8 8 0 0 0 0 0 0",  // row 11
    "0 0 0 0 0 8 8 8 0 0 0 0 8 0 0 0 0 8 8 0 0 0 0 0",  // row 12
    "0 0 0 0 8 8 8 8 0 0 0 0 8 0 0 0 0 8 8 8 0 0 0 0",  // row 13
    "0 0 0 8 8 8 8 8 8 0 0 8 8 8 0 0 8 8 8 8 8 0 0 0",  // row 14
    "0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0",  // row 15
    "0 0 8 8 8 8 8 8 8 8 8 4 8 4 8 8 8 8 8 8 8 8 0 0",  // row 16
    "0 0 8 8 8 8 8 8 4 4 4 4 4 4 4 4 8 8 8 8 8 8 0 0",  // row 17
    "0 0 8 8 8 8 8 8 8 8 8 4 8 8 8 8 8 8 8 8 8 8 0 0",  // row 18
    "0 0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0 0",  // row 19
    "0 0 0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0 0 0",  // row 20
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 21
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 22
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 23
};
// clang-format on

// clang-format off
const char* const kGivenFrame15[kFrameSize] = {
    "0 0 0 0 0 0 0 0 0 0 6 6 6 0 0 0 0 0 0 0 0 0 0 0",  // row 0
    "0 0 0 0 0 0 0 8 0 0 6 6 6 0 0 0 0 0 0 0 0 0 0 0",  // row 1
    "0 0 0 0 0 0 0 0 8 0 6 6 6 6 0 0 0 0 0 0 0 0 0 0",  // row 2
    "0 0 0 0 0 0 0 0 0 8 6 6 0 0 0 0 0 0 0 0 0 0 0 0",  // row 3
    "0 0 0 0 0 6 6 6 6 6 8 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 4
    "0 0 0 0 0 6 6 6 6 0 0 8 0 0 0 0 0 0 0 0 0 0 0 0",  // row 5
    "0 0 0 0 0 0 6 6 6 0 0 0 8 0 0 0 0 0 0 0 0 0 0 0",  // row 6
    "0 0 0 0 0 0 0 0 0 0 0 0 8 8 0 0 0 0 0 0 0 0 0 0",  // row 7
    "0 0 0 0 0 0 0 0 0 0 0 8 8 8 0 0 0 0 0 0 0 0 0 0",  // row 8
    "0 0 0 0 0 0 0 0 0 0 8 8 8 8 0 0 0 0 0 0 0 0 0 0",  // row 9
    "0 0 0 0 0 0 0 0 0 8 8 8 8 8 8 0 0 0 0 0 0 0 0 0",  // row 10
    "0 0 0 0 0 0 0 0 8 8 8 8 8 8 8 8 0 0 0 0 0 0 0 0",  // row 11
    "0 0 0 0 0 0 0 8 8 0 0 8 8 8 8 8 8 0 0 0 0 0 0 0",  // row 12
    "0 0 0 0 0 0 8 8 0 0 0 0 8 8 8 8 8 8 0 0 0 0 0 0",  // row 13
    "0 0 0 0 0 8 8 8 0 0 0 0 8 0 8 8 8 0 8 0 0 0 0 0",  // row 14
    "0 0 0 0 8 8 8 8 8 0 0 8 8 8 0 0 0 8 8 8 0 0 0 0",  // row 15
    "0 0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0 0",  // row 16
    "0 0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0 0",  // row 17
    "0 0 0 8 8 8 8 8 8 8 4 8 4 8 8 8 8 8 8 8 8 0 0 0",  // row 18
    "0 0 0 8 8 8 8 8 4 4 4 4 4 4 4 4 8 8 8 8 8 0 0 0",  // row 19
    "0 0 0 8 8 8 8 8 8 8 8 4 4 8 8 8 8 8 8 8 8 0 0 0",  // row 20
    "0 0 0 0 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 8 0 0 0 0",  // row 21
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 22
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // row 23
};
// clang-format on

SpriteFrame frameOfNumberRows(const char* const (&rows)[kFrameSize]) {
  SpriteFrame frame{};
  for (int row = 0; row < kFrameSize; ++row) {
    std::istringstream values(rows[row]);
    for (int column = 0; column < kFrameSize; ++column) {
      int value = -1;
      values >> value;
      frame[row][column] = static_cast<std::uint8_t>(value);
    }
  }
  return frame;
}

struct DrawnArea {
  int firstRow = kFrameSize;
  int lastRow = -1;
  int firstColumn = kFrameSize;
  int lastColumn = -1;
};

DrawnArea drawnAreaOf(const SpriteFrame& frame) {
  DrawnArea area;
  for (int row = 0; row < kFrameSize; ++row) {
    for (int column = 0; column < kFrameSize; ++column) {
      if (frame[row][column] == 0) continue;
      area.firstRow = std::min(area.firstRow, row);
      area.lastRow = std::max(area.lastRow, row);
      area.firstColumn = std::min(area.firstColumn, column);
      area.lastColumn = std::max(area.lastColumn, column);
    }
  }
  return area;
}

// How often each non-black colour occurs.
std::map<int, int> colourCounts(const SpriteFrame& frame) {
  std::map<int, int> counts;
  for (const auto& row : frame) {
    for (const std::uint8_t value : row) {
      if (value != 0) ++counts[value];
    }
  }
  return counts;
}

TEST(SpriteTableTest, EveryFrameFollowsTheFrameTable) {
  struct Case {
    int frame;
    int body;
    std::set<int> features;  // eyes, mouth and marks, besides the body and black
    int firstRow, lastRow, firstColumn, lastColumn;
  };
  // clang-format off
  const Case cases[] = {
      {0, 1, {7, 4}, 3, 21, 2, 21},    // NO.1 standing: blue, ringed eyes, smile
      {1, 1, {7, 4}, 3, 20, 5, 18},    // NO.1 stepping: raised on two short legs
      {2, 2, {7, 4}, 2, 21, 2, 20},    // NO.2 standing: green, corners of the mouth down
      {3, 2, {7, 4}, 4, 21, 2, 20},    // NO.2 stepping: bent, with a tail
      {4, 3, {7, 4}, 3, 21, 2, 21},    // NO.3 standing: cyan, glasses
      {5, 3, {7, 4}, 14, 22, 3, 20},   // NO.3 stepping: squashed flat
      {6, 4, {7, 1}, 10, 20, 4, 19},   // NO.4 standing: red, blue mouth
      {7, 4, {7, 1}, 1, 21, 2, 20},    // NO.4 stepping: tall, open mouth
      {8, 5, {7, 4}, 3, 21, 3, 21},    // NO.5 standing: magenta, leaning right
      {9, 5, {7, 4}, 4, 21, 2, 19},    // NO.5 stepping: leaning left
      {10, 3, {7, 4}, 3, 21, 2, 21},   // NO,6 standing: cyan, the zigzag line
      {11, 3, {7, 4}, 5, 21, 2, 21},   // NO,6 stepping: the diagonal line
      {12, 6, {7, 4}, 8, 21, 4, 20},   // NO.7 standing: yellow, split eyes
      {13, 6, {7, 4}, 10, 21, 3, 19},  // NO.7 stepping: lower still
      {14, 8, {6, 4}, 1, 20, 2, 21},   // NO.8 standing: grey, sprout of yellow leaves
      {15, 8, {6, 4}, 0, 21, 3, 20},   // NO.8 stepping: sprout bent over
      {16, 6, {4}, 8, 21, 3, 19},      // NO.9 standing: yellow, asleep, no white at all
      {17, 6, {4}, 3, 13, 3, 18},      // NO.9 stepping: lifted into the upper half
      {18, 2, {7, 4}, 6, 20, 3, 20},   // NO.0 standing: green, winking, a tuft
      {19, 2, {7, 4}, 10, 21, 3, 20},  // NO.0 stepping: zigzag mouth
  };
  // clang-format on
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kFrameCount));
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    const SpriteFrame& frame = kSpriteTable.at(static_cast<std::size_t>(c.frame));
    const DrawnArea area = drawnAreaOf(frame);
    EXPECT_EQ(area.firstRow, c.firstRow);
    EXPECT_EQ(area.lastRow, c.lastRow);
    EXPECT_EQ(area.firstColumn, c.firstColumn);
    EXPECT_EQ(area.lastColumn, c.lastColumn);

    const std::map<int, int> counts = colourCounts(frame);
    for (const auto& [colour, count] : counts) {
      EXPECT_TRUE(colour == c.body || c.features.count(colour) == 1)
          << "colour " << colour << " (" << count << " pixels) is not this frame's";
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    ASSERT_NE(most, counts.end());
    EXPECT_EQ(most->first, c.body) << "the body colour is the most common";
    for (const int feature : c.features) {
      EXPECT_EQ(counts.count(feature), 1u) << "colour " << feature << " is missing";
    }
  }
}

TEST(SpriteTableTest, ColoursStayWithinZeroToEightAndGreyBelongsToNoEightAlone) {
  for (int f = 0; f < kFrameCount; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const bool mayUseGrey = f == 14 || f == 15;
    for (const auto& row : kSpriteTable[static_cast<std::size_t>(f)]) {
      for (const std::uint8_t value : row) {
        ASSERT_LE(value, kHighestArtColour);
        if (!mayUseGrey) {
          ASSERT_NE(value, 8);
        }
      }
    }
  }
}

TEST(SpriteTableTest, SlimeNoEightIsExactlyTheGivenArtwork) {
  EXPECT_EQ(kSpriteTable[14], frameOfNumberRows(kGivenFrame14)) << "frame 14, standing";
  EXPECT_EQ(kSpriteTable[15], frameOfNumberRows(kGivenFrame15)) << "frame 15, stepping";
}

TEST(SpriteTableTest, TwentyDifferentPictures) {
  for (int f = 0; f < kFrameCount; ++f) {
    for (int g = f + 1; g < kFrameCount; ++g) {
      EXPECT_NE(kSpriteTable[static_cast<std::size_t>(f)],
                kSpriteTable[static_cast<std::size_t>(g)])
          << "frames " << f << " and " << g << " are the same picture";
    }
  }
}

TEST(SpriteTableTest, ReaderTakesTheTableAsOneRunFrameAfterFrame) {
  for (const int f : {0, 7, 14, 18}) {
    SCOPED_TRACE("reader set to frame " + std::to_string(f));
    SpriteReader reader(f);
    for (int row = 0; row < kFrameSize; ++row) {
      for (int column = 0; column < kFrameSize; ++column) {
        ASSERT_EQ(reader.next(), kSpriteTable[static_cast<std::size_t>(f)][row][column])
            << "row " << row << ", column " << column;
      }
    }
    EXPECT_EQ(reader.next(), kSpriteTable[static_cast<std::size_t>(f + 1)][0][0])
        << "the 577th read is the next frame's first value";
  }
}

TEST(SpriteTableTest, PictureCharactersMapToTheirColours) {
  EXPECT_EQ(colourOfPixelChar('.'), 0);
  EXPECT_EQ(colourOfPixelChar('1'), 1);
  EXPECT_EQ(colourOfPixelChar('8'), 8);
  EXPECT_THROW(colourOfPixelChar('0'), std::invalid_argument) << "black is written '.'";
  EXPECT_THROW(colourOfPixelChar('9'), std::invalid_argument);
  EXPECT_THROW(colourOfPixelChar(' '), std::invalid_argument);
  FramePicture shortRow{};
  for (auto& row : shortRow) row = "........................";
  shortRow[5] = "......";
  EXPECT_THROW(frameFromPicture(shortRow), std::invalid_argument);
}

class PlotFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.initScreen();
    console.fillBox(0, 0, 639, 399, kBackground);
  }
  bool squareShows(int x0, int y0, int frame) const {
    const SpriteFrame& picture = kSpriteTable[static_cast<std::size_t>(frame)];
    for (int row = 0; row < kFrameSize; ++row) {
      for (int column = 0; column < kFrameSize; ++column) {
        if (console.screen().pixel(x0 + column, y0 + row) != picture[row][column]) return false;
      }
    }
    return true;
  }
  static constexpr int kBackground = 15;
  host::HeadlessHost host;
  console::Console console{host};
};

TEST_F(PlotFrameTest, EveryFrameLandsPixelForPixelAndNothingAroundIt) {
  for (int f = 0; f < kFrameCount; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const int x0 = 30 + 25 * f;
    const int y0 = 100 + 3 * f;
    plotFrame(console, f, x0, y0);
    EXPECT_TRUE(squareShows(x0, y0, f));
    // Black pixels overwrite the background: the square is a black tile with the slime in it.
    EXPECT_EQ(console.screen().pixel(x0, y0), 0);
    for (int i = -1; i <= kFrameSize; ++i) {
      EXPECT_EQ(console.screen().pixel(x0 + i, y0 - 1), kBackground) << "above, x " << x0 + i;
      EXPECT_EQ(console.screen().pixel(x0 + i, y0 + kFrameSize), kBackground) << "below";
    }
    EXPECT_EQ(console.screen().pixel(x0 - 1, y0 + 12), kBackground) << "left";
  }
  EXPECT_EQ(console.stats().polls, 0u);
}

TEST_F(PlotFrameTest, PlotsOnlyGraphicsAndLeavesTheTextLayer) {
  const auto cellsBefore = console.screen().cells;
  plotFrame(console, 3, 0, 0);
  plotFrame(console, 4, 616, 376);
  EXPECT_EQ(console.screen().cells, cellsBefore);
  EXPECT_TRUE(squareShows(0, 0, 3));
  EXPECT_TRUE(squareShows(616, 376, 4)) << "the bottom right corner of the screen";
}

TEST_F(PlotFrameTest, CaptureBetweenTwoPlotsKeepsTheFirstFrame) {
  // The title's demo slime: both frames plotted at one place, each captured at once.
  plotFrame(console, 14, 110, 110);
  const console::CapturedBlock standing = console.captureBlock(110, 110, 133, 133);
  plotFrame(console, 15, 110, 110);
  const console::CapturedBlock stepping = console.captureBlock(110, 110, 133, 133);
  EXPECT_TRUE(squareShows(110, 110, 15)) << "frame 15 alone on screen";
  ASSERT_EQ(standing.width, kFrameSize);
  ASSERT_EQ(standing.height, kFrameSize);
  for (int row = 0; row < kFrameSize; ++row) {
    for (int column = 0; column < kFrameSize; ++column) {
      ASSERT_EQ(standing.at(column, row), kSpriteTable[14][row][column]);
      ASSERT_EQ(stepping.at(column, row), kSpriteTable[15][row][column]);
    }
  }
  // Blitted onto black the capture shows exactly the plotted square.
  console.fillBox(300, 300, 323, 323, 0);
  console.xorBlit(300, 300, standing);
  EXPECT_TRUE(squareShows(300, 300, 14));
}

}  // namespace
}  // namespace kw58::roster
