// Tells real changes of the picture from writes that change nothing. The game writes its menu
// line again on every pass of a key loop; the screen's revision then moves while the picture
// stays the same, and a host going by the revision alone would redraw and poll flat out on a
// screen that only waits for a key.
#pragma once

#include <cstdint>

#include "console/screen_model.h"

namespace kw58::host {

class ScreenWatch {
 public:
  // Compares what a player would see of `screen` with the last look; the generation grows by
  // one whenever it differs. Cheap when the revision has not moved since the last look.
  std::uint64_t look(const console::ScreenModel& screen);

  std::uint64_t generation() const { return generation_; }

 private:
  bool sameAsSeen(const console::ScreenModel& screen) const;

  console::ScreenModel seen_;
  bool haveSeen_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace kw58::host
