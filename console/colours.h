// Names for the sixteen colour indices, after what each shows under the default palette; the
// first eight are also the eight text colours. A palette entry the player recolours keeps the
// name of its default colour.
#pragma once

namespace kw58::console {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kYellow = 6;
inline constexpr int kWhite = 7;
inline constexpr int kGrey = 8;
inline constexpr int kDarkBlue = 9;
inline constexpr int kDarkGreen = 10;
inline constexpr int kDarkCyan = 11;
inline constexpr int kDarkRed = 12;
inline constexpr int kDarkMagenta = 13;
inline constexpr int kDarkYellow = 14;
inline constexpr int kLightGrey = 15;

}  // namespace kw58::console
