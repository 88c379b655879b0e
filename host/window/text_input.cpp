/*
 * Ties SDL's text input to the game's line entry and keeps what the input method is composing.
 * follow must have turned input on before editing or hold accept anything. editing replaces the
 * composition and counts the change, and shown uses that count to tell when its copy of the screen
 * must be redrawn. Keys kept by hold stay until the caller collects them with release, even across
 * stop.
 */
#include "host/window/text_input.h"

#include <algorithm>

namespace kw58::host {

void TextInput::follow(bool lineEntry, const console::ScreenModel& screen, SDL_Window* window,
                       const PictureLayout& layout) {
  if (lineEntry && !active_) {
    SDL_StartTextInput();
    active_ = true;
    // Makes place send the rectangle again for a new entry line, even if the cursor is on the same
    // cell as last time.
    placed_ = false;
  } else if (!lineEntry && active_) {
    stop();
  }
  if (active_) place(screen, window, layout);
}

// Calling it again does nothing, so the destructor may follow an explicit stop.
void TextInput::stop() {
  if (!active_) return;
  SDL_StopTextInput();
  active_ = false;
  if (!composition_.empty()) {
    composition_ = {};
    ++compositionChanges_;
  }
}

void TextInput::place(const console::ScreenModel& screen, SDL_Window* window,
                      const PictureLayout& layout) {
  if (placed_ && placedRow_ == screen.cursorRow && placedColumn_ == screen.cursorColumn) return;
  placed_ = true;
  placedRow_ = screen.cursorRow;
  placedColumn_ = screen.cursorColumn;
  const int column = std::clamp(placedColumn_, 1, console::kTextColumns);
  const PixelRect cell = cellRect(layout, std::clamp(placedRow_, 1, console::kTextRows), column);
  // The rectangle is in the window's points, the layout in its pixels.
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  // At 1280 points for 2560 pixels the ratio is 0.5, so a cell at pixel 100 lies at point 50. The
  // ratio of the widths serves both axes.
  const float ratio = pixels > 0 ? static_cast<float>(points) / static_cast<float>(pixels) : 1.0f;
  SDL_Rect rect{static_cast<int>(cell.x * ratio), static_cast<int>(cell.y * ratio),
                static_cast<int>(cell.width * ratio), static_cast<int>(cell.height * ratio)};
  SDL_SetTextInputRect(&rect);
}

void TextInput::editing(const SDL_TextEditingEvent& event) {
  if (!active_) return;
  Composition next{event.text, std::max(0, event.start)};
  // A repeated event with the same text and start leaves the count alone and so causes no redraw.
  if (next == composition_) return;
  composition_ = std::move(next);
  ++compositionChanges_;
}

bool TextInput::hold(const console::KeyText& key) {
  if (!active_ || composition_.empty()) return false;
  held_.push_back(key);
  return true;
}

std::vector<console::KeyText> TextInput::release() {
  std::vector<console::KeyText> keys;
  keys.swap(held_);
  return keys;
}

// The result refers to `screen` itself or to overlay_, whose contents a later call may replace.
// The copy is refreshed from `screen` before drawing, so nothing of an earlier composition stays
// on it.
const console::ScreenModel& TextInput::shown(const console::ScreenModel& screen) {
  if (composition_.empty()) return screen;
  const std::uint64_t wanted = generation(screen);
  if (!overlay_) {
    overlay_ = std::make_unique<console::ScreenModel>(screen);
  } else if (overlayGeneration_ == wanted) {
    return *overlay_;
  } else {
    *overlay_ = screen;
  }
  drawComposition(composition_, *overlay_);
  overlayGeneration_ = wanted;
  return *overlay_;
}

}  // namespace kw58::host
