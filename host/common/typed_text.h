// Typed text as the game's keys, for every host that gets text from a keyboard layout or an
// input method (the window's text input, the page's input and composition events).
#pragma once

#include <string_view>
#include <vector>

#include "console/key_queue.h"

namespace kw58::host {

// One key per character, in order: ASCII and half-width katakana as their byte, a character
// with a double-width Shift-JIS code as its two bytes; characters without a code are dropped.
std::vector<console::KeyText> translateTextInput(std::string_view utf8);

}  // namespace kw58::host
