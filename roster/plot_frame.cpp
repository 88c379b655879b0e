// Puts one frame of artwork on the graphics layer, one pixel at a time.
#include "roster/sprites.h"

namespace kw58::roster {

void plotFrame(console::Console& console, int frame, int x0, int y0) {
  SpriteReader reader(frame);
  for (int y = y0; y < y0 + kFrameSize; ++y) {
    for (int x = x0; x < x0 + kFrameSize; ++x) {
      console.plot(x, y, reader.next());
    }
  }
}

}  // namespace kw58::roster
