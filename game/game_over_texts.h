// The three lines of the game-over screen, as Shift-JIS bytes.
#pragma once

#include <string_view>

namespace kw58::game {

// clang-format off
// The message's "っちや" (a full-size や) is kept on purpose: it is the game's own wording.
inline constexpr std::string_view kGameOverMessage = "\x82\xA8\x8B\xE0\x82\xAA\x82\xC8\x82\xAD\x82\xC1\x82\xBF\x82\xE2\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x82\xED\x82\xE6\x81\x42";  // "お金がなくっちやできないわよ。"
inline constexpr std::string_view kGameOverLine = "      Game  Over.";  // "      Game  Over."
inline constexpr std::string_view kPushAnyKeyLine = "     Push any key.";  // "     Push any key."
// clang-format on

}  // namespace kw58::game
