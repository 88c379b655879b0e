// Puts the screen model on the window: composes the picture, draws the line-entry cursor over
// it, scales it sharply (SharpScaler) straight into the window's surface and shows it. A
// frame is drawn only when something a player could see changed, at most once per display
// refresh, and only the rows that changed are sent, so neither a game polling in a tight loop
// nor a race step waiting out its delay is held up by presenting. No GPU
// renderer: under a software GL a render-target path cost 8-16 ms and 115 MB a frame at
// 1280 x 960, the window surface about 3 ms and 23 MB.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "console/screen_model.h"
#include "host/common/picture_layout.h"
#include "host/window/pacing.h"
#include "host/window/sharp_scaler.h"

namespace kw58::host {

class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entry cursor (host/common/entry_cursor.h) drawn into a composed 640 x 400 picture.
void drawEntryCursor(const console::ScreenModel& screen, std::uint32_t* pixels,
                     std::size_t pitchPixels);

// Asks SDL for the window surface without a GL texture under X11. A process-wide hint: the
// window's entry function sets it once, after SDL_Init and before the window opens.
void preferDirectSurface();

class Presenter {
 public:
  Presenter(SDL_Window* window, PixelShape shape);
  ~Presenter() = default;
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Draws a frame if one is needed and allowed now; `generation` is the screen's revision,
  // which moves only when the picture really changed. Returns the time
  // by which it wants to be asked again: when a held-back frame becomes allowed or the cursor
  // blinks next, otherwise PacingTime::max().
  PacingTime update(const console::ScreenModel& screen, std::uint64_t generation, PacingTime now);

  // The window's contents were lost or its size changed: the next update draws again.
  void invalidate() { stale_ = true; }

  // Where the picture sits in the window, in window pixels.
  PictureLayout layout() const;

  std::uint64_t framesPresented() const { return frames_; }

 private:
  void drawFrame(const console::ScreenModel& screen, std::uint64_t generation, bool cursorOn);
  // Puts the whole window up: black around the picture and the picture.
  void paintWhole(SDL_Surface* surface);
  // Puts up only the rows of the picture that differ from the last frame.
  void paintChangedRows(SDL_Surface* surface);
  // Whether the picture can be scaled straight into the surface.
  bool direct(const SDL_Surface* surface) const;
  void scaleInto(SDL_Surface* surface, int firstRow, int endRow);
  void useLayoutOf(const SDL_Surface* surface);

  SDL_Window* window_;
  PixelShape shape_;
  std::chrono::nanoseconds refreshInterval_;
  std::vector<std::uint32_t> picture_;  // the composed 640 x 400 picture
  std::vector<std::uint32_t> shown_;    // the picture of the last frame
  std::vector<std::uint32_t> scaled_;   // for a window surface that is not 32-bit XRGB
  std::optional<SharpScaler> scaler_;
  PictureLayout placed_;
  const SDL_Surface* painted_ = nullptr;  // the surface the last frame went to
  int paintedWidth_ = 0;
  int paintedHeight_ = 0;

  bool stale_ = true;
  bool framed_ = false;  // a frame has been presented since the window opened
  std::uint64_t shownGeneration_ = 0;
  bool shownCursor_ = false;
  std::uint64_t seenGeneration_ = 0;
  PacingTime lastChange_{};
  PacingTime lastFrame_{};
  std::uint64_t frames_ = 0;
};

}  // namespace kw58::host
