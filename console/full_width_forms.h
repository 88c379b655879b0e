// The full-width (double-width Shift-JIS) forms of ASCII characters that the number reader reads
// as their ASCII selves.
#pragma once

#include <array>
#include <cstdint>

namespace kw58::console {

struct FullWidthForm {
  std::uint16_t shiftJis;  // lead byte * 256 + trail byte
  char ascii;
};

// Digits and letters lie in runs and are computed (see fullWidthToAscii); these are the rest.
// Kept: The full-width comma and the full-width closing quote stay double-width
// They are left out here, so "1，2" is text after a number just as "1,2" is.
// The yen sign and the overline stand for 0x5C and 0x7E, as the single-width font shows them.
// clang-format off
inline constexpr std::array<FullWidthForm, 33> kFullWidthSymbols = {{
    {0x8140, ' '},   // full-width space
    {0x8149, '!'},   // ！
    {0x8194, '#'},   // ＃
    {0x8190, '$'},   // ＄
    {0x8193, '%'},   // ％
    {0x8195, '&'},   // ＆
    {0x8166, '\''},  // ’
    {0x8169, '('},   // （
    {0x816A, ')'},   // ）
    {0x8196, '*'},   // ＊
    {0x817B, '+'},   // ＋
    {0x817C, '-'},   // －
    {0x8144, '.'},   // ．
    {0x815E, '/'},   // ／
    {0x8146, ':'},   // ：
    {0x8147, ';'},   // ；
    {0x8183, '<'},   // ＜
    {0x8181, '='},   // ＝
    {0x8184, '>'},   // ＞
    {0x8148, '?'},   // ？
    {0x8197, '@'},   // ＠
    {0x816D, '['},   // ［
    {0x818F, '\\'},  // ￥
    {0x816E, ']'},   // ］
    {0x814F, '^'},   // ＾
    {0x8151, '_'},   // ＿
    {0x814D, '`'},   // ｀
    {0x816F, '{'},   // ｛
    {0x8162, '|'},   // ｜
    {0x8170, '}'},   // ｝
    {0x8150, '~'},   // ￣
    {0x815F, '\\'},  // ＼
    {0x8160, '~'},   // ～
}};
// clang-format on

inline constexpr std::uint16_t kFullWidthZero = 0x824F;      // ０
inline constexpr std::uint16_t kFullWidthCapitalA = 0x8260;  // Ａ
inline constexpr std::uint16_t kFullWidthSmallA = 0x8281;    // ａ
inline constexpr int kDigitCount = 10;
inline constexpr int kLetterCount = 26;

// The ASCII character a double-width character counts as, or 0 when it is not one of them.
constexpr char fullWidthToAscii(std::uint16_t shiftJis) {
  if (shiftJis >= kFullWidthZero && shiftJis < kFullWidthZero + kDigitCount) {
    return static_cast<char>('0' + (shiftJis - kFullWidthZero));
  }
  if (shiftJis >= kFullWidthCapitalA && shiftJis < kFullWidthCapitalA + kLetterCount) {
    return static_cast<char>('A' + (shiftJis - kFullWidthCapitalA));
  }
  if (shiftJis >= kFullWidthSmallA && shiftJis < kFullWidthSmallA + kLetterCount) {
    return static_cast<char>('a' + (shiftJis - kFullWidthSmallA));
  }
  for (const FullWidthForm& form : kFullWidthSymbols) {
    if (form.shiftJis == shiftJis) return form.ascii;
  }
  return 0;
}

static_assert(fullWidthToAscii(0x8250) == '1', "１");
static_assert(fullWidthToAscii(0x8279) == 'Z', "Ｚ");
static_assert(fullWidthToAscii(0x8285) == 'e', "ｅ");
static_assert(fullWidthToAscii(0x8143) == 0, "， stays double-width");
static_assert(fullWidthToAscii(0x8168) == 0, "” stays double-width");

}  // namespace kw58::console
