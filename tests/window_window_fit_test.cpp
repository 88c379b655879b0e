// The window a start gets: the command line over what the window was last time, over the
// defaults, and the desktop over all of them.
#include <gtest/gtest.h>

#include <optional>

#include "host/window/window_fit.h"

namespace kw58::host {
namespace {

TEST(WindowFit, TheCommandLineThenTheLastWindowThenTheDefault) {
  const DesktopArea desktop{0, 0, 1920, 1200};
  const RememberedWindow squareBig{1500, 900, true, true};
  const RememberedWindow tallSmall{700, 520, false, false};
  struct Case {
    const char* name;
    WindowOptions options;
    std::optional<RememberedWindow> remembered;
    PixelShape shape;
    int width;
    int height;
    bool fullscreen;
  };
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
  const DesktopArea tall{0, 0, 1940, 1500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesktopArea& area = c.options.scale == 3 ? tall : desktop;
    const WindowChoice choice = chooseWindow(c.options, c.remembered, area);
    EXPECT_EQ(choice.shape, c.shape);
    EXPECT_EQ(choice.size.width, c.width);
    EXPECT_EQ(choice.size.height, c.height);
    EXPECT_EQ(choice.fullscreen, c.fullscreen);
    EXPECT_EQ(choice.notice, "");
  }
}

TEST(WindowFit, AScaleTooBigForTheDesktopIsReducedWithOneLine) {
  const WindowChoice choice = chooseWindow({false, 4, false}, std::nullopt, {0, 0, 1920, 1200});
  EXPECT_EQ(choice.size.width, 1280);
  EXPECT_EQ(choice.size.height, 960);
  EXPECT_EQ(
      choice.notice,
      "kw58: --scale 4 does not fit the 1920 x 1200 desktop; the window opens at --scale 2\n");
  // Square at 4 is 2560 x 1600; 3 (1920 x 1200) leaves no room for the title bar either.
  const WindowChoice square = chooseWindow({true, 4, false}, std::nullopt, {0, 0, 1920, 1200});
  EXPECT_EQ(square.size.width, 1280);
  EXPECT_EQ(square.size.height, 800);
  // A desktop smaller than any scale: the smallest window, never a larger one.
  const WindowChoice tiny = chooseWindow({false, 2, false}, std::nullopt, {0, 0, 800, 500});
  EXPECT_EQ(tiny.size.width, 640);
  EXPECT_EQ(tiny.size.height, 480);
}

TEST(WindowFit, ARememberedSizeLargerThanTheDesktopIsCutToIt) {
  const WindowChoice choice =
      chooseWindow({}, RememberedWindow{3000, 2000, false, false}, {0, 30, 1366, 738});
  EXPECT_LE(choice.size.width + kFrameAllowanceWidth, 1366);
  EXPECT_LE(choice.size.height + kFrameAllowanceHeight, 738);
  EXPECT_EQ(choice.size.height, 738 - kFrameAllowanceHeight);
}

TEST(WindowFit, TheTitleBarStartsInsideTheUsableArea) {
  const DesktopArea panelled{0, 32, 1920, 1048};  // a panel across the top
  const WindowSize size{1280, 960};
  const WindowPosition at = centredIn(panelled, size);
  EXPECT_GE(at.y - kFrameAllowanceHeight, panelled.y);
  EXPECT_LE(at.y + size.height, panelled.y + panelled.height);
  EXPECT_EQ(at.x, 320);
}

}  // namespace
}  // namespace kw58::host
