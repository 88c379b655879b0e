// What the window's title bar says: "kw58"; "kw58 — paused" while the game is paused; for two
// seconds after F12 what became of the picture, "kw58 — saved NAME" or why it was not saved; and
// for two seconds after a kept game was brought back, "kw58 — continued".
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "host/window/pacing.h"

namespace kw58::host {

inline constexpr char kWindowTitle[] = "kw58";
inline constexpr std::chrono::seconds kTitleNoticeTime{2};
inline constexpr char kContinuedNotice[] = "continued";

class WindowTitle {
 public:
  void setPaused(bool paused) { paused_ = paused; }
  // Shows "kw58 — NOTICE" from `now` for kTitleNoticeTime, over the paused title.
  void notify(std::string notice, PacingTime now);

  std::string text(PacingTime now) const;
  // When the text next changes by itself (a notice running out), or PacingTime::max().
  PacingTime nextChange(PacingTime now) const;

  // Puts text(now) on the window's title bar if it is not there already.
  void show(SDL_Window* window, PacingTime now);

 private:
  bool paused_ = false;
  std::string notice_;
  PacingTime noticeEnds_{};
  std::string shown_ = kWindowTitle;
};

}  // namespace kw58::host
