// UTF-8 <-> Shift-JIS for the host side: scripts and input methods deliver UTF-8, the game
// speaks Shift-JIS. Double-width characters go through iconv's CP932, which has the same bytes
// as plain Shift-JIS for the game's texts and also takes the forms input methods deliver (both
// U+301C and U+FF5E for 0x8160, U+2212 and U+FF0D for 0x817C). Single bytes follow the
// character codes, not the font: 0x5C is a backslash and 0x7E a tilde, so a transcript shows
// ASCII as itself, and half-width katakana are U+FF61..U+FF9F <-> 0xA1..0xDF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw58::host {

// The Shift-JIS bytes of a UTF-8 text, or nullopt when it is not valid UTF-8 or holds a
// character that has no Shift-JIS code.
std::optional<std::string> utf8ToShiftJis(std::string_view utf8);

// The UTF-8 of a Shift-JIS text (one character or more), or nullopt when a byte or pair has no
// character: a lone lead byte, an unassigned pair, or one of 0x80, 0xA0, 0xFD..0xFF.
std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis);

}  // namespace kw58::host
