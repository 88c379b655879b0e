#include "host/script/picture_hash.h"

// The browser build has no libxxhash to link: it compiles the functions used in here.
#ifdef KW58_XXHASH_INLINE
#define XXH_INLINE_ALL
#endif
#include <xxhash.h>

#include <vector>

#include "console/compose.h"

namespace kw58::host {

std::uint64_t pictureHash(const console::ScreenModel& screen) {
  // XXH3 with its default seed: the digits in recorded files depend on this choice, so it
  // never changes without a new file format.
  // One buffer for every hash: a replay hashes a picture at every check, and in the browser
  // making, zeroing and freeing 750 KB each time cost more than the hash itself.
  thread_local std::vector<std::uint8_t> rgb(console::kRgbImageBytes);
  console::composeRgb(screen, rgb);
  return XXH3_64bits(rgb.data(), rgb.size());
}

std::string pictureHashText(std::uint64_t hash) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(kPictureHashDigits, '0');
  for (std::size_t i = kPictureHashDigits; i-- > 0;) {
    text[i] = kDigits[hash & 0xFu];
    hash >>= 4;
  }
  return text;
}

std::optional<std::uint64_t> parsePictureHash(std::string_view text) {
  if (text.size() != kPictureHashDigits) return std::nullopt;
  std::uint64_t hash = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    hash = (hash << 4) | static_cast<std::uint64_t>(digit);
  }
  return hash;
}

}  // namespace kw58::host
