// How the window scales the picture into its layout: sharp edges (no more than one mixed row
// where two source rows meet), only the rows that changed drawn again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "host/common/picture_layout.h"
#include "host/window/sharp_scaler.h"

namespace kw58::host {
namespace {

// The index of pixel (x, y) in a picture `width` pixels wide.
std::size_t pixelIndex(int width, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

TEST(WindowScaler, SampleStepsRepeatWholePixels) {
  // 4 pixels repeated twice onto 8: a plain double, no weights.
  const std::vector<SampleStep> doubled = sampleSteps(4, 2, 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(doubled[static_cast<std::size_t>(i)], (SampleStep{i / 2, i / 2, 0}));
  }
  // 400 rows repeated 6 times onto 2400: exact, so every output row copies one source row.
  for (const SampleStep& step : sampleSteps(400, 6, 2400)) EXPECT_EQ(step.weight, 0);
}

TEST(WindowScaler, OnlyRowsWhereSourceRowsMeetAreMixed) {
  struct Case {
    int repeat;
    int output;
  };
  const Case cases[] = {{2, 480}, {3, 960}, {3, 1080}, {4, 1440}, {6, 2160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "400 x" << c.repeat << " onto " << c.output);
    const std::vector<SampleStep> steps = sampleSteps(400, c.repeat, c.output);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.output));
    int mixed = 0;
    int previous = 0;
    for (const SampleStep& step : steps) {
      EXPECT_GE(step.first, previous) << "rows go backwards";
      EXPECT_LE(step.first, 399);
      if (step.weight != 0) {
        ++mixed;
        EXPECT_EQ(step.second, step.first + 1) << "mixes rows that do not touch";
        EXPECT_LT(step.weight, kWeightOne);
      }
      previous = step.first;
    }
    EXPECT_EQ(steps.front().first, 0);
    EXPECT_EQ(steps.back().first, 399);
    // At most one mixed output row per boundary between two source rows.
    EXPECT_LE(mixed, 399);
  }
}

TEST(WindowScaler, MixPixelsPerChannel) {
  EXPECT_EQ(mixPixels(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
  EXPECT_EQ(mixPixels(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF7F7F7Fu);
  EXPECT_EQ(mixPixels(0xFFFF0000u, 0xFF0000FFu, 64), 0xFFBF003Fu);
  EXPECT_EQ(mixPixels(0xFF123456u, 0xFF123456u, 200), 0xFF123456u);
}

// A 640 x 400 picture whose top half is red and bottom half blue, with a white column at x 10.
std::vector<std::uint32_t> testPicture() {
  std::vector<std::uint32_t> picture(640 * 400);
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) {
      picture[pixelIndex(640, x, y)] =
          x == 10 ? 0xFFFFFFFFu : (y < 200 ? 0xFFFF0000u : 0xFF0000FFu);
    }
  }
  return picture;
}

TEST(WindowScaler, SquareScalingIsPlainRepetition) {
  const PictureLayout layout = layoutPicture(1280, 800, PixelShape::Square);
  const SharpScaler scaler(640, 400, layout);
  const std::vector<std::uint32_t> picture = testPicture();
  std::vector<std::uint32_t> out(1280 * 800);
  scaler.scale(picture.data(), 640, out.data(), 1280);
  for (int y = 0; y < 800; y += 7) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(out[pixelIndex(1280, x, y)], picture[pixelIndex(640, x / 2, y / 2)])
          << "at " << x << "," << y;
    }
  }
}

TEST(WindowScaler, TallScalingKeepsColumnsAndAtMostOneMixedRow) {
  const PictureLayout layout = layoutPicture(1280, 960, PixelShape::Tall);
  const SharpScaler scaler(640, 400, layout);
  const std::vector<std::uint32_t> picture = testPicture();
  std::vector<std::uint32_t> out(1280 * 960);
  scaler.scale(picture.data(), 640, out.data(), 1280);
  std::set<std::uint32_t> column0;
  int mixedRows = 0;
  for (int y = 0; y < 960; ++y) {
    const std::uint32_t left = out[pixelIndex(1280, 0, y)];
    column0.insert(left);
    if (left != 0xFFFF0000u && left != 0xFF0000FFu) ++mixedRows;
    // The white column stays exactly two pixels wide and pure.
    EXPECT_EQ(out[pixelIndex(1280, 20, y)], 0xFFFFFFFFu) << "row " << y;
    EXPECT_EQ(out[pixelIndex(1280, 21, y)], 0xFFFFFFFFu) << "row " << y;
    EXPECT_NE(out[pixelIndex(1280, 19, y)], 0xFFFFFFFFu) << "row " << y;
    EXPECT_NE(out[pixelIndex(1280, 22, y)], 0xFFFFFFFFu) << "row " << y;
  }
  EXPECT_LE(mixedRows, 1) << "the red/blue edge is blurred over several rows";
  EXPECT_EQ(out[0], 0xFFFF0000u);
  EXPECT_EQ(out[959 * 1280], 0xFF0000FFu);
}

TEST(WindowScaler, ScalesIntoAPitchedTarget) {
  const PictureLayout layout = layoutPicture(640, 400, PixelShape::Square);
  const SharpScaler scaler(640, 400, layout);
  const std::vector<std::uint32_t> picture = testPicture();
  constexpr std::size_t kPitch = 700;
  std::vector<std::uint32_t> out(kPitch * 400, 0x12345678u);
  scaler.scale(picture.data(), 640, out.data(), kPitch);
  EXPECT_EQ(out[10], 0xFFFFFFFFu);
  EXPECT_EQ(out[kPitch * 399 + 639], 0xFF0000FFu);
  EXPECT_EQ(out[640], 0x12345678u) << "wrote past the row";
}

}  // namespace
}  // namespace kw58::host

namespace kw58::host {
namespace {

// Changing source rows first..last may change only the output rows outputRowsOf names, and
// scaling just those rows gives what scaling everything would.
TEST(WindowScaler, ChangedRowsCoverEveryChangedOutputRow) {
  struct Case {
    const char* name;
    int width;
    int height;
    PixelShape shape;
    int firstSource;
    int lastSource;
  };
  const Case cases[] = {
      {"tall default, one row", 1280, 960, PixelShape::Tall, 101, 101},
      {"tall default, a sprite", 1280, 960, PixelShape::Tall, 100, 123},
      {"tall 1x, top row", 640, 480, PixelShape::Tall, 0, 0},
      {"tall full HD, bottom row", 1920, 1080, PixelShape::Tall, 399, 399},
      {"square 2x, a text row", 1280, 800, PixelShape::Square, 352, 367},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = layoutPicture(c.width, c.height, c.shape);
    const SharpScaler scaler(640, 400, layout);
    const auto w = static_cast<std::size_t>(layout.picture.width);
    const auto h = static_cast<std::size_t>(layout.picture.height);
    std::vector<std::uint32_t> picture = testPicture();
    std::vector<std::uint32_t> before(w * h);
    scaler.scale(picture.data(), 640, before.data(), w);
    for (int y = c.firstSource; y <= c.lastSource; ++y) {
      for (int x = 0; x < 640; ++x) picture[pixelIndex(640, x, y)] = 0xFF00FF00u;
    }
    std::vector<std::uint32_t> after(w * h);
    scaler.scale(picture.data(), 640, after.data(), w);

    const SharpScaler::RowSpan span = scaler.outputRowsOf(c.firstSource, c.lastSource);
    EXPECT_LT(span.first, span.end);
    for (std::size_t y = 0; y < h; ++y) {
      const bool differs = !std::equal(before.begin() + static_cast<std::ptrdiff_t>(y * w),
                                       before.begin() + static_cast<std::ptrdiff_t>((y + 1) * w),
                                       after.begin() + static_cast<std::ptrdiff_t>(y * w));
      const bool inSpan = static_cast<int>(y) >= span.first && static_cast<int>(y) < span.end;
      EXPECT_TRUE(!differs || inSpan) << "output row " << y << " changed outside the span";
    }
    // Scaling only the span over the old picture gives the new one.
    scaler.scaleRows(picture.data(), 640, before.data(), w, span.first, span.end);
    EXPECT_EQ(before, after);
  }
}

}  // namespace
}  // namespace kw58::host
