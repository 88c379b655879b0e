// Paths are UTF-8 text inside the program. std::filesystem::path reads a plain string in the
// C library's narrow encoding, which on Windows is not UTF-8: a path is made from the program's
// text through char8_t, and path::string() gives UTF-8 back on either system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kw58::host {

inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
}

// `path` as the player's system writes it (backslashes on Windows), in UTF-8, for messages.
inline std::string shownPath(std::filesystem::path path) {
  const std::u8string text = path.make_preferred().u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace kw58::host
