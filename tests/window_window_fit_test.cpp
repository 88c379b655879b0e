// The window a start gets: the command line over what the window was last time, over the
// defaults, and the desktop over all of them.
#include <gtest/gtest.h>

#include <optional>

#include "host/window/window_fit.h"

namespace kw58::host {
namespace {

// Runs chooseWindow over tables of options, remembered windows and desktops, then centredIn on one
// framed window. The choice settles shape, wanted size and fullscreen first; the size is then cut
// down if it and the frame exceed the desktop, and a notice is written when a requested scale or
// remembered size had to shrink. The first test keeps to sizes that fit, the second to the limits
// of fitting, and the last places the result on the screen.
TEST(WindowFit, TheCommandLineThenTheLastWindowThenTheDefault) {
  const DesktopArea desktop{0, 0, 1920, 1200};
  const RememberedWindow squareBig{1500, 900, true, true};
  const RememberedWindow tallSmall{700, 520, false, false};
  struct Case {
    const char* name;
    // The fields are square, scale and fullscreen, in that order; scale 0 means that none was
    // given.
    WindowOptions options;
    std::optional<RememberedWindow> remembered;
    PixelShape shape;
    int width;
    int height;
    bool fullscreen;
  };
  // An explicit scale sets the remembered window aside altogether, its fullscreen flag included:
  // --scale 1 over squareBig gives a windowed 640 x 480. --square drops only a memory of the other
  // shape, and --fullscreen alone keeps the remembered size and shape.
  const Case cases[] = {
      {"nothing: the default 4:3", {}, std::nullopt, PixelShape::Tall, 1280, 960, false},
      {"--square alone", {true, 0, false}, std::nullopt, PixelShape::Square, 1280, 800, false},
      {"last window, all of it", {}, squareBig, PixelShape::Square, 1500, 900, true},
      {"last 4:3 window", {}, tallSmall, PixelShape::Tall, 700, 520, false},
      {"--scale says 4:3 and a size",
       {false, 1, false},
       squareBig,
       PixelShape::Tall,
       640,
       480,
       false},
      {"--square over a 4:3 memory: its size is not for square",
       {true, 0, false},
       tallSmall,
       PixelShape::Square,
       1280,
       800,
       false},
      {"--square keeps a square memory's size",
       {true, 0, false},
       squareBig,
       PixelShape::Square,
       1500,
       900,
       true},
      {"--fullscreen over a windowed memory",
       {false, 0, true},
       tallSmall,
       PixelShape::Tall,
       700,
       520,
       true},
      {"--scale 3 fits: taken as asked",
       {false, 3, false},
       std::nullopt,
       PixelShape::Tall,
       1920,
       1440,
       false},
  };
  // Scale 3 asks for 1920 x 1440, higher than the 1200 lines of the usual desktop, so that case
  // gets a larger one and tests the choice without the shrinking.
  const DesktopArea tall{0, 0, 1940, 1500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesktopArea& area = c.options.scale == 3 ? tall : desktop;
    const WindowChoice choice = chooseWindow(c.options, c.remembered, area);
    EXPECT_EQ(choice.shape, c.shape);
    EXPECT_EQ(choice.size.width, c.width);
    EXPECT_EQ(choice.size.height, c.height);
    EXPECT_EQ(choice.fullscreen, c.fullscreen);
    // Nothing was shrunk in these cases, so there is nothing to tell the user.
    EXPECT_EQ(choice.notice, "");
  }
}

TEST(WindowFit, WhatDoesNotFitWithTheFrameIsTheLargestThatDoes) {
  // Left, right, top and bottom: this frame takes 2 pixels of the width and 30 of the height.
  const FrameExtents thin{1, 1, 25, 5};
  const FrameExtents none{};
  struct Case {
    const char* name;
    WindowOptions options;
    std::optional<RememberedWindow> remembered;
    DesktopArea desktop;
    FrameExtents frame;
    WindowSize size;
    // The size before fitting. It stays in the result even when the window opens smaller, and the
    // notices quote it.
    WindowSize wanted;
    const char* notice;
  };
  // At 4:3 the size moves in steps of 4 x 3 pixels. With the thin frame 1280 x 1024 leaves 1278 x
  // 994, and 319 steps fit the width, giving 1276 x 957. Square pixels need a whole scale, so
  // being 2 pixels too wide drops 1280 x 800 to 640 x 400. The smallest window wins over the
  // desktop: 640 x 480 is kept on 800 x 500 although the frame no longer fits. An empty desktop
  // area switches the fitting off.
  const Case cases[] = {
      {"--scale 4 at 4:3: any 4:3 size, here the whole height",
       {false, 4, false},
       std::nullopt,
       {0, 0, 1920, 1200},
       kFrameAllowance,
       {1536, 1152},
       {2560, 1920},
       "kw58: --scale 4 (2560 x 1920) does not fit the 1920 x 1200 desktop with the window's "
       "frame; the window opens at 1536 x 1152\n"},
      {"the default on 1280 x 1024 with a thin frame: silently, not a quarter of it",
       {},
       std::nullopt,
       {0, 0, 1280, 1024},
       thin,
       {1276, 957},
       {1280, 960},
       ""},
      {"square pixels: the largest whole-number scale",
       {true, 2, false},
       std::nullopt,
       {0, 0, 1280, 1024},
       thin,
       {640, 400},
       {1280, 800},
       "kw58: --scale 2 (1280 x 800) does not fit the 1280 x 1024 desktop with the window's "
       "frame; the window opens at 640 x 400\n"},
      {"the last window, too big for this desktop",
       {},
       RememberedWindow{1500, 1100, false, false},
       {0, 0, 1280, 1024},
       kFrameAllowance,
       {1264, 948},
       {1500, 1100},
       "kw58: the last window (1500 x 1100) does not fit the 1280 x 1024 desktop with the "
       "window's frame; the window opens at 1264 x 948\n"},
      {"a desktop smaller than the smallest window: the smallest",
       {false, 2, false},
       std::nullopt,
       {0, 0, 800, 500},
       kFrameAllowance,
       {640, 480},
       {1280, 960},
       "kw58: --scale 2 (1280 x 960) does not fit the 800 x 500 desktop with the window's "
       "frame; the window opens at 640 x 480\n"},
      {"exactly the desktop without a frame fits",
       {false, 2, false},
       std::nullopt,
       {0, 0, 1280, 960},
       none,
       {1280, 960},
       {1280, 960},
       ""},
      {"a desktop SDL cannot measure takes what is asked",
       {false, 4, false},
       std::nullopt,
       {},
       kFrameAllowance,
       {2560, 1920},
       {2560, 1920},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowChoice choice = chooseWindow(c.options, c.remembered, c.desktop, c.frame);
    EXPECT_EQ(choice.size.width, c.size.width);
    EXPECT_EQ(choice.size.height, c.size.height);
    EXPECT_EQ(choice.wanted.width, c.wanted.width);
    EXPECT_EQ(choice.wanted.height, c.wanted.height);
    // The notice is compared in full, line end included. The default size shrinks without one,
    // since nobody asked for it.
    EXPECT_EQ(choice.notice, c.notice);
  }
}

TEST(WindowFit, TheWindowWithItsFrameSitsInTheMiddleOfTheUsableArea) {
  const DesktopArea panelled{0, 32, 1920, 1048};  // a panel across the top
  const WindowSize size{1280, 960};
  const FrameExtents frame{8, 8, 40, 8};
  // The frame is centred along with the content, and the result is the content's corner. Across:
  // (1920 - 1296) / 2 = 312, plus the left edge of 8, is 320. Down: (1048 - 1008) / 2 = 20, plus
  // the panel's 32 and the top edge of 40, is 92.
  const WindowPosition at = centredIn(panelled, size, frame);
  EXPECT_EQ(at.x, 320);
  EXPECT_EQ(at.y, 92);
  // Frame and content must both stay inside the usable area: the title bar starts at 52, below the
  // panel, and the lower edge ends at 1060, above 1080.
  EXPECT_GE(at.y - frame.top, panelled.y);
  EXPECT_LE(at.y + size.height + frame.bottom, panelled.y + panelled.height);
}

}  // namespace
}  // namespace kw58::host
