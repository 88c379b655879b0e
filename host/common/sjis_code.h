// One character at a time between Unicode and Shift-JIS, the part of the conversion that needs
// a character map. Two sources give the same answers: the C library's iconv CP932 (the native
// build) and a table made from that iconv at build time (the browser build, whose C library
// has no CP932 and maps U+FF5E to '*'). A test compares the two over every code.
#pragma once

#include <cstdint>
#include <optional>

namespace kw58::host {

// What one Shift-JIS code is: a double-width pair (lead * 256 + trail) or a single byte below
// 0x80 (CP932 gives 0x5C for the yen sign, for instance).
using ShiftJisCode = std::uint16_t;

namespace sjis_iconv {
// The Shift-JIS code of `character` (U+0080 and above), if CP932 has one.
std::optional<ShiftJisCode> codeOf(char32_t character);
// The character of a double-width pair, or 0 when the pair has none.
char32_t characterOf(std::uint8_t lead, std::uint8_t trail);
}  // namespace sjis_iconv

namespace sjis_table {
std::optional<ShiftJisCode> codeOf(char32_t character);
char32_t characterOf(std::uint8_t lead, std::uint8_t trail);
}  // namespace sjis_table

}  // namespace kw58::host
