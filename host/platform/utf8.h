// The one UTF-8 reader of the hosts: scripts, typed text from the window and the tests all go
// through it, so a byte sequence that one of them refuses is refused by every one. Only the
// shortest form of a code point is taken; overlong forms, surrogates (U+D800..U+DFFF), code
// points above U+10FFFF and sequences cut short are not UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw58::host {

struct Utf8Step {
  // The character read, or nothing when the bytes at the start are not UTF-8.
  std::optional<char32_t> code;
  // Bytes taken: the whole character, or for a malformed start the longest run of bytes that
  // began a valid sequence (at least 1), so that a broken sequence never swallows the
  // character after it.
  std::size_t length = 0;
};

// The first character of `text`, which must not be empty.
Utf8Step readUtf8(std::string_view text);

// Appends the UTF-8 form of `code` (a code point up to U+10FFFF, not a surrogate) to `out`.
void appendUtf8(std::string& out, char32_t code);

// The characters of `text`, each as its own bytes, or nothing when any of it is not UTF-8.
std::optional<std::vector<std::string_view>> splitUtf8(std::string_view text);

}  // namespace kw58::host
