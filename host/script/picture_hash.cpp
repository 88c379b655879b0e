#include "host/script/picture_hash.h"

// The browser build has no libxxhash to link: it compiles the functions used in here.
#ifdef KW58_XXHASH_INLINE
#define XXH_INLINE_ALL
#endif
#include <xxhash.h>
#ifdef KW58_XXHASH_DISPATCH
// Makes XXH3_64bits the library's run-time choice of the machine's widest vector unit: the
// same digest, about twenty times faster than its plain entry point (CMakeLists.txt).
#include <xxh_x86dispatch.h>
#endif

#include <cstring>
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
  return XXH3_64bits(rgb.data(), console::kRgbImageBytes);
}

// The parts of a screen its picture is made of (console/compose.h): not the text cursor.
struct PictureHasher::Picture {
  decltype(console::ScreenModel::pixels) pixels{};
  decltype(console::ScreenModel::cells) cells{};
  decltype(console::ScreenModel::palette) palette{};

  // Becomes the screen's picture; false when it was another one. A text row's height of
  // pixel rows at a time, so that a step of the speed setting's slime copies the rows it moved
  // in, not the whole screen.
  bool take(const console::ScreenModel& screen) {
    constexpr auto kBand = static_cast<std::size_t>(console::kScreenWidth) * console::kCellHeight;
    static_assert(sizeof(console::TextCell) == 3, "cells compared as bytes");
    bool same = true;
    for (std::size_t at = 0; at < pixels.size(); at += kBand) {
      if (std::memcmp(&pixels[at], &screen.pixels[at], kBand) != 0) {
        std::memcpy(&pixels[at], &screen.pixels[at], kBand);
        same = false;
      }
    }
    if (std::memcmp(cells.data(), screen.cells.data(), sizeof cells) != 0) {
      cells = screen.cells;
      same = false;
    }
    if (palette != screen.palette) {
      palette = screen.palette;
      same = false;
    }
    return same;
  }
};

PictureHasher::PictureHasher() : last_(std::make_unique<Picture>()) {}
PictureHasher::~PictureHasher() = default;

std::uint64_t PictureHasher::hash(const console::ScreenModel& screen) {
  if (last_->take(screen) && hashed_) return digest_;
  digest_ = pictureHash(screen);
  hashed_ = true;
  return digest_;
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
