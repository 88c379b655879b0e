// The texts of the odds board and of the stake entry, as the Shift-JIS bytes the console writes.
#pragma once

#include <string_view>

namespace kw58::betting::texts {

// clang-format off
inline constexpr std::string_view kOddsHeading   = "\x98\x67\x94\xd4        ODDS";                                              // "枠番        ODDS"
inline constexpr std::string_view kCursorHelp    = "\x83\x4a\x81\x5b\x83\x5c\x83\x8b\x82\xcc\x88\xda\x93\xae   \x81\xaa \x81\xab";  // "カーソルの移動   ↑ ↓"
inline constexpr std::string_view kKeyHelp       = "\x8d\x77\x93\xfc = P   Start = G    Quit = Q  ";                            // "購入 = P   Start = G    Quit = Q  "
inline constexpr std::string_view kMoneyBox      = "\x8f\x8a\x8e\x9d\x8b\xe0 = ########";                                      // "所持金 = ########"
inline constexpr std::string_view kStakeField    = "########";                                                                 // "########"
inline constexpr std::string_view kStakePrompt   = "                                  \x8d\x77\x93\xfc\x8b\xe0\x8a\x7a = ";  // "                                  購入金額 = "
inline constexpr std::string_view kEntryRowClear = "                         ";                                                // "                         "
inline constexpr std::string_view kRow24Clear    = "                          ";                                               // "                          "
// clang-format on

}  // namespace kw58::betting::texts
