// The texts of the title screen and its settings menus, as Shift-JIS bytes. Every menu line ends
// in spaces so that a shorter line written over a longer one leaves only blanks behind; the
// labels are 28 columns wide with their end marks standing just outside the bar outlines.
#pragma once

#include <string_view>

namespace kw58::game {

// clang-format off
inline constexpr std::string_view kNameLine = " kw58.exe ";  // " kw58.exe "
inline constexpr std::string_view kSpeedLabel = "\x91\xAC\x93\x78 \x81\x40\x81\x40\x8D\x82\x81\x40             \x92\xE1";  // "速度 　　高　             低"
inline constexpr std::string_view kRedLabel = "Red      \x82\x6B               \x82\x67";  // "Red      Ｌ               Ｈ"
inline constexpr std::string_view kGreenLabel = "Green\x81\x40\x81\x40\x82\x6B\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40 \x81\x40\x82\x67";  // "Green　　Ｌ　　　　　　 　Ｈ"
inline constexpr std::string_view kBlueLabel = "Blue     \x82\x6B\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40 \x81\x40\x81\x40\x82\x67";  // "Blue     Ｌ　　　　　 　　Ｈ"
inline constexpr std::string_view kSettingsLine = "\x81\x73\x90\xDD\x92\xE8\x81\x74     1:\x91\xAC\x93\x78 \x81\x40" "2:\x90\x46\x92\xB2   G:Start            ";  // "《設定》     1:速度 　2:色調   G:Start            "
inline constexpr std::string_view kSpeedAdjustLine = "\x81\x73\x91\xAC\x93\x78\x92\xB2\x90\xAE\x81\x74 1:\x8D\x82\x91\xAC   2:\x92\xE1\x91\xAC   3:\x90\x46\x92\xB2\x90\xAE   4:\x90\xDD\x92\xE8\x81\x40  ";  // "《速度調整》 1:高速   2:低速   3:色調整   4:設定　  "
inline constexpr std::string_view kColourMenuLine = "\x81\x73\x90\x46\x92\xB2\x81\x74     1:\x90\xC2     4:\x97\xCE     7:\x90\xD4    3:\x90\xDD\x92\xE8     ";  // "《色調》     1:青     4:緑     7:赤    3:設定     "
inline constexpr std::string_view kRedAdjustLine = "\x81\x73\x90\x46\x92\xB2\x81\x74\x81\x40\x90\xD4    7\x81\x40\x81\xA9\x81\x40\x81\x40\x81\xA8  8 \x81\x40  3:\x90\xDD\x92\xE8\x81\x40\x81\x40    ";  // "《色調》　赤    7　←　　→  8 　  3:設定　　    "
inline constexpr std::string_view kGreenAdjustLine = "\x81\x73\x90\x46\x92\xB2\x81\x74\x81\x40\x97\xCE    4  \x81\xA9  \x81\x40\x81\xA8  5     3:\x90\xDD\x92\xE8\x81\x40\x81\x40    ";  // "《色調》　緑    4  ←  　→  5     3:設定　　    "
inline constexpr std::string_view kBlueAdjustLine = "\x81\x73\x90\x46\x92\xB2\x81\x74  \x90\xC2  \x81\x40" "1  \x81\xA9    \x81\xA8  2     3:\x90\xDD\x92\xE8\x81\x40    ";  // "《色調》  青  　1  ←    →  2     3:設定　    "
// clang-format on

}  // namespace kw58::game
