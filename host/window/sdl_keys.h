// What a key press or a piece of typed text means to the game. While text input is on (line
// entry) printable characters reach the game only through it, so layouts and input methods decide
// what they are; otherwise they come from the key press (plainKey in text_input.h). Key presses
// give the control codes, Ctrl+letter and the special keys, and the window's own
// F11/F12/Alt+Enter/Pause/Alt+P, which the game never sees.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "console/key_queue.h"
#include "host/common/typed_text.h"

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

}  // namespace kw58::host
