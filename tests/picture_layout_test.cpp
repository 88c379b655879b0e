// Where the picture goes in a window or a page and how it is scaled: whole-number sizes, the
// 4:3 fit, and the cell a typed character appears in, where the input method's window is placed.
#include "host/common/picture_layout.h"

#include <gtest/gtest.h>

namespace kw58::host {
namespace {

TEST(PictureLayout, WindowSizesFollowTheScale) {
  struct Case {
    PixelShape shape;
    int scale;
    int width;
    int height;
  };
  // A scale of 1 or more multiplies 640 x 480 for tall pixels or 640 x 400 for square ones. Scale
  // 0 is a default that comes out 1280 wide, as doubling would.
  const Case cases[] = {
      {PixelShape::Tall, 0, 1280, 960},  {PixelShape::Tall, 1, 640, 480},
      {PixelShape::Tall, 3, 1920, 1440}, {PixelShape::Square, 0, 1280, 800},
      {PixelShape::Square, 1, 640, 400}, {PixelShape::Square, 4, 2560, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "square " << (c.shape == PixelShape::Square) << " scale " << c.scale);
    const WindowSize size = windowSizeFor(c.shape, c.scale);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

TEST(PictureLayout, PictureIsWholeAndCentred) {
  struct Case {
    const char* name;
    int width;
    int height;
    PixelShape shape;
    PixelRect picture;
    int repeatX;
    int repeatY;
    bool interpolated;
  };
  // Square pixels take the largest whole scale that fits both ways: 1919 x 1200 allows 2 across
  // and 3 down, so 2 is used, and the left bar is 639 / 2 = 319, rounded down. Tall pixels take
  // the largest 4:3 area: 1920 x 1080 gives 1440 x 1080 with bars of 240. Their repeats are
  // rounded up, 1440 / 640 = 2.25 to 3 and 1080 / 400 = 2.7 to 3, and interpolation is expected
  // unless both divide evenly, as 3200 x 2400 does with 5 and 6.
  const Case cases[] = {
      {"square 1x exact", 640, 400, PixelShape::Square, {0, 0, 640, 400}, 1, 1, false},
      {"square 2x exact", 1280, 800, PixelShape::Square, {0, 0, 1280, 800}, 2, 2, false},
      {"square wide window", 2000, 800, PixelShape::Square, {360, 0, 1280, 800}, 2, 2, false},
      {"square just short of 3x",
       1919,
       1200,
       PixelShape::Square,
       {319, 200, 1280, 800},
       2,
       2,
       false},
      // 1080 rows hold only two whole 400-row pictures.
      {"square full HD", 1920, 1080, PixelShape::Square, {320, 140, 1280, 800}, 2, 2, false},
      {"tall default", 1280, 960, PixelShape::Tall, {0, 0, 1280, 960}, 2, 3, true},
      {"tall 1x", 640, 480, PixelShape::Tall, {0, 0, 640, 480}, 1, 2, true},
      {"tall 5x has whole rows", 3200, 2400, PixelShape::Tall, {0, 0, 3200, 2400}, 5, 6, false},
      {"tall full HD", 1920, 1080, PixelShape::Tall, {240, 0, 1440, 1080}, 3, 3, true},
      {"tall wide window", 1600, 960, PixelShape::Tall, {160, 0, 1280, 960}, 2, 3, true},
      {"tall tall window", 1280, 1200, PixelShape::Tall, {0, 120, 1280, 960}, 2, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = layoutPicture(c.width, c.height, c.shape);
    EXPECT_EQ(layout.picture, c.picture);
    EXPECT_EQ(layout.repeatX, c.repeatX);
    EXPECT_EQ(layout.repeatY, c.repeatY);
    EXPECT_EQ(layout.interpolated, c.interpolated);
    // Cross-multiplying keeps the ratio check in whole numbers: 1440 * 3 = 1080 * 4 = 4320.
    if (c.shape == PixelShape::Tall) {
      EXPECT_EQ(layout.picture.width * 3, layout.picture.height * 4) << "not 4:3";
    }
  }
}

TEST(PictureLayout, CellRectsTileThePicture) {
  const PictureLayout tall = layoutPicture(1280, 960, PixelShape::Tall);
  EXPECT_EQ(cellRect(tall, 1, 1), (PixelRect{0, 0, 16, 38}));
  // Cell edges are rounded down, not cell heights: row 25 starts at 24 * 38.4 = 921.6, so 921, and
  // its 39 pixels end exactly at 960. A fixed height of 38 would leave 10 pixel rows at the bottom
  // uncovered.
  EXPECT_EQ(cellRect(tall, 25, 80), (PixelRect{1264, 921, 16, 39}));
  const PictureLayout square = layoutPicture(2000, 800, PixelShape::Square);
  // Rows and columns count from 1, hence 34 and 22. The cell lies at 904, 704, with the 360-pixel
  // left bar included in x.
  EXPECT_EQ(cellRect(square, 23, 35), (PixelRect{360 + 34 * 16, 22 * 32, 16, 32}));
}

}  // namespace
}  // namespace kw58::host
