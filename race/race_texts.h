// The texts of the race screen and of the result, as the Shift-JIS bytes the console writes.
#pragma once

#include <array>
#include <string_view>

namespace kw58::race::texts {

// clang-format off
inline constexpr std::array<std::string_view, 6> kLaneLabels = {
    "1 \x98\x67",  // "1 枠"
    "2 \x98\x67",  // "2 枠"
    "3 \x98\x67",  // "3 枠"
    "4 \x98\x67",  // "4 枠"
    "5 \x98\x67",  // "5 枠"
    "6 \x98\x67",  // "6 枠"
};
inline constexpr std::string_view kMoneyLine   = "\x8f\x8a\x8e\x9d\x8b\xe0 ########";   // "所持金 ########"
inline constexpr std::string_view kStakeField  = "########";                             // "########"
inline constexpr std::string_view kRankSuffix  = " \x92\x85";                            // " 着"
inline constexpr std::string_view kPushAnyKey  = "Push Any Key     ";                    // "Push Any Key     "
inline constexpr std::string_view kPairLead    = "\x98\x67\x94\xd4   ";                  // "枠番   "
inline constexpr std::string_view kDividend    = "         \x94\x7a\x93\x96 ";           // "         配当 "
inline constexpr std::string_view kPayoutLine  = "\x95\xa5\x96\xdf\x8b\xe0  ########";  // "払戻金  ########"
inline constexpr std::string_view kResultMoney = "\x8f\x8a\x8e\x9d\x8b\xe0  ########";  // "所持金  ########"
inline constexpr std::string_view kMenuStart   = "G:Start  R:Reset  ";                   // "G:Start  R:Reset  "
inline constexpr std::string_view kMenuQuit    = "Q:Quit";                               // "Q:Quit"
// clang-format on

}  // namespace kw58::race::texts
