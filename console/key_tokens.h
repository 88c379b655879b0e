// Keys by name: the one table between a key's token ("g", "1", "up", "enter", "f5", "ctrl-c")
// and the key text the game reads. Scripts, replays, the screens' key tables and the web page's
// keys all go through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_queue.h"

namespace kw58::console {

// The tokens of the function keys ("f1", "shift-f10") and of the Ctrl letters ("ctrl-c") are
// these prefixes with the key's number (1..keys::kFunctionKeys) or lower-case letter.
inline constexpr std::string_view kFunctionPrefix = "f";
inline constexpr std::string_view kShiftedFunctionPrefix = "shift-f";
inline constexpr std::string_view kCtrlPrefix = "ctrl-";

// The key text a token stands for: a printable ASCII character other than the blank stands for
// itself, "space", "enter", "esc", "bs", "tab", "up", "down", "left", "right", "home", "end",
// "ins", "del", "pgup", "pgdn", "f1".."f10", "shift-f1".."shift-f10" and "ctrl-a".."ctrl-z" for
// the named keys. Nothing for a text that is no token.
std::optional<KeyText> keyForToken(std::string_view token);

// The token of `key`, or nothing when no token gives exactly these bytes (an empty text, a
// character beyond ASCII). Where two tokens give the same bytes the named key wins: "\b" is
// "bs", not "ctrl-h".
std::optional<std::string> tokenForKey(const KeyText& key);

// The named keys' tokens ("space", "enter", ... "pgdn"), in the order above.
std::vector<std::string_view> namedKeyTokens();

// Every token, each once: the printable characters, the named keys, the function keys with and
// without Shift and the Ctrl letters.
std::vector<std::string> everyToken();

}  // namespace kw58::console
