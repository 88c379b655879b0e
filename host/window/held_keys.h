// Keys that were already down when the window got the keyboard: they went down somewhere else
// (the key that started the program, a key held while another window was closed), so the game
// must not take them or their repeats for presses. SDL cannot tell them apart: under X it sees
// the server's first repeat of such a key as a fresh press. The window asks the X server which
// keys are down when it gains the focus, and, while any of them is held, reads the X key events
// that come before SDL's own to know which key each SDL key event belongs to.
#pragma once

#include <SDL.h>

#include <bitset>

namespace kw58::host {

class HeldKeys {
 public:
  // The window has the keyboard now: every key down at this moment is held from outside.
  void focusGained(SDL_Window* window);
  void focusLost();
  // An SDL_SYSWMEVENT (only asked for while a key is held from outside).
  void rawEvent(const SDL_SysWMmsg* message);
  // True when the key event (down, repeat or up) belongs to a key held from outside and must be
  // dropped; its release ends the hold.
  bool drop(const SDL_KeyboardEvent& event);
  // True once a key press was dropped and no key event was taken after it: the text of a dropped
  // press (line entry) is dropped too.
  bool dropsText() const { return dropText_; }

 private:
  void follow();

  static constexpr std::size_t kKeycodes = 256;
  std::bitset<kKeycodes> held_;
  int lastKeycode_ = -1;  // the X keycode of the last X key event
  bool dropText_ = false;
};

}  // namespace kw58::host
