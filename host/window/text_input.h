// The window's text input, which is where an input method works: it is on only while the game
// reads an entry line (the host sees that in each key request), so on every other screen keys
// come from key events and reach the game whether an input method is on or off. During entry
// the input method composes at the entry cursor: the composition is shown there (drawComposition)
// and the candidate window is placed beside that cell.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "console/key_queue.h"
#include "console/screen_model.h"
#include "host/common/picture_layout.h"
#include "host/window/composition.h"

namespace kw58::host {

class TextInput {
 public:
  TextInput() = default;
  ~TextInput() { stop(); }
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  // Turns text input on when the game reads an entry line and off when it does not, and keeps
  // the input method's rectangle on the entry cursor's cell. Called before events are taken,
  // so every key is read the way the game's state asks for.
  void follow(bool lineEntry, const console::ScreenModel& screen, SDL_Window* window,
              const PictureLayout& layout);
  // Off at once (the window closes); a composition still open is dropped.
  void stop();
  bool active() const { return active_; }
  // The entry cell moved on the window: place the rectangle again.
  void moved() { placed_ = false; }

  void editing(const SDL_TextEditingEvent& event);

  // The input method hands committed text over after every key event it let through in the
  // same batch; a key that arrives while a composition is open waits here until the text is
  // in (or the batch is done), so the Return after a commit never overtakes the commit itself.
  bool hold(const console::KeyText& key);
  // The held keys, oldest first, and none held any more.
  std::vector<console::KeyText> release();

  // The screen as the window shows it: `screen` itself, or a copy with the composition on it.
  const console::ScreenModel& shown(const console::ScreenModel& screen);
  // Moves whenever what `shown` gives changed: the screen's revision or the composition.
  std::uint64_t generation(const console::ScreenModel& screen) const {
    return screen.revision + compositionChanges_;
  }

  const Composition& composition() const { return composition_; }

 private:
  void place(const console::ScreenModel& screen, SDL_Window* window, const PictureLayout& layout);

  bool active_ = false;
  bool placed_ = false;
  int placedRow_ = 0;
  int placedColumn_ = 0;
  Composition composition_;
  std::uint64_t compositionChanges_ = 0;
  std::vector<console::KeyText> held_;
  std::unique_ptr<console::ScreenModel> overlay_;  // made when a composition first shows
  std::uint64_t overlayGeneration_ = 0;
};

}  // namespace kw58::host
