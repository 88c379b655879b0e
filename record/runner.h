// One bracket's runner on the race screen.
#pragma once

namespace kw58::race {

struct Runner {
  float x = 0;     // left edge of the 24 x 24 picture
  float y = 0;     // top edge: 40 * bracket number
  float rank = 0;  // 0 while running, then 1..6
};

}  // namespace kw58::race
