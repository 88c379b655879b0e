// What a key press or a piece of typed text means to the game. While text input is on (line
// entry) printable characters reach the game only through it, so layouts and input methods decide
// what they are; otherwise they come from the key press (plainKey). Key presses give the control
// codes, Ctrl+letter and the special keys, and the window's own F11/F12/Alt+Enter/Pause/Alt+P,
// which the game never sees. Typed text becomes keys in host/common/typed_text.h, which the page
// shares.
#pragma once

#include <SDL.h>

#include <optional>

#include "console/key_queue.h"

namespace kw58::host {

enum class KeyAction {
  None,              // nothing for the game (a modifier, a printable key whose text follows)
  GameKey,           // `key` goes to the game
  ToggleFullscreen,  // F11 or Alt+Enter
  Snapshot,          // F12
  Pause,             // Pause, or Alt+P on keyboards without it; the game has no code for either
};

struct KeyPress {
  KeyAction action = KeyAction::None;
  console::KeyText key;
};

KeyPress translateKeyDown(const SDL_Keysym& keysym);

// The key text of a printable key pressed while text input is off: a letter in the case that
// Shift and Caps Lock give it, any other character key as its own character (a key event does
// not say what Shift makes of it on the player's layout), the keypad's characters with Num Lock
// on. Nothing for keys with Ctrl, Alt or the system key held, and for keys without an ASCII
// character.
std::optional<console::KeyText> plainKey(const SDL_Keysym& keysym);

}  // namespace kw58::host
