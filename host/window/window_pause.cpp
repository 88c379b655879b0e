// The pause: the game is held inside whatever host call it made (a key request or a delay)
// until the pause key comes again, so it takes no key and its delays stand still, while the
// window goes on answering: the picture is put up again when uncovered, F11 and F12 still
// work, and closing the window ends the program as always.
#include <algorithm>
#include <chrono>

#include "host/window/sdl_host.h"

namespace kw58::host {

namespace {

// With nothing planned the paused loop still looks up now and then; an event wakes it at once.
constexpr std::chrono::milliseconds kPausedWaitLimit{1000};

int millisecondsUntil(PacingTime wanted, PacingTime now) {
  if (wanted == PacingTime::max()) return static_cast<int>(kPausedWaitLimit.count());
  const auto until = std::chrono::ceil<std::chrono::milliseconds>(wanted - now);
  return static_cast<int>(std::clamp<std::int64_t>(until.count(), 1, kPausedWaitLimit.count()));
}

}  // namespace

void SdlHost::holdPaused(const console::ScreenModel& screen) {
  pauseRequested_ = false;
  paused_ = true;
  time_.pause();
  title_.setPaused(true);
  while (paused_ && !quitRequested_) {
    const PacingTime now = wall_.now();
    title_.show(window_, now);
    const PacingTime wanted =
        std::min(presenter_->update(textInput_.shown(screen), textInput_.generation(screen), now),
                 title_.nextChange(now));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, millisecondsUntil(wanted, now)) != 0) {
      handleEvent(event, screen);
    }
  }
  // Keys the input method held back were typed while paused: they are dropped too.
  textInput_.release();
  paused_ = false;
  title_.setPaused(false);
  title_.show(window_, wall_.now());
  time_.resume();
}

}  // namespace kw58::host
