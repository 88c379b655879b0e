// Text that came from outside the program (a script line, a settings file) shown inside one of
// its messages. A terminal takes control bytes as commands, so a file could retitle it, clear it
// or worse; a NUL would cut the message short; a long line would flood the screen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kw58::host {

// Characters of outside text a message shows; the rest becomes one "…".
inline constexpr std::size_t kOutsideTextShown = 80;

// A file name the player needs whole to find the file (where a kept game was set aside) is
// shown up to the longest path the system takes, so it is cut only when it is no path at all.
inline constexpr std::size_t kOutsidePathShown = 4096;

// `text` safe to print: a control byte (C0, DEL, and the C1 controls U+0080..U+009F) and any
// byte that is not UTF-8 as \xHH, a backslash as \\ (unless `backslashAsIs`), everything else
// as it is; at most `shown` characters (an escaped byte counts as one), then "…".
std::string quoteOutside(std::string_view text, std::size_t shown = kOutsideTextShown,
                         bool backslashAsIs = false);
// The same for the path of a file the program writes or keeps: kOutsidePathShown characters.
// Where the backslash is the system's separator (Windows, where no name holds one) it is shown
// as it is, so that the path reads as the system writes it.
inline std::string quoteOutsidePath(std::string_view path) {
  constexpr bool kBackslashSeparates = std::filesystem::path::preferred_separator == '\\';
  return quoteOutside(path, kOutsidePathShown, kBackslashSeparates);
}

}  // namespace kw58::host
