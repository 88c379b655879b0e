/*
 * Outlines the picture, then fills its inside.
 */
#include "frame/screen_frame.h"

namespace kw58::frame {
namespace {

constexpr int kFrameColour = console::kYellow;

}  // namespace

void drawScreenFrame(console::Console& console) {
  console.drawBox(1, 1, 639, 399, kFrameColour);
  // Inset by one on each side, sparing the outline.
  console.fillBox(2, 2, 638, 398, kBackgroundColour);
}

}  // namespace kw58::frame
