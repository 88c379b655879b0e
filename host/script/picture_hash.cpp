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

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "console/compose.h"

namespace kw58::host {

std::uint64_t pictureHash(const console::ScreenModel& screen) {
  // One hasher for every hash of the thread: a replay hashes a picture at every check, most
  // often one that differs from the last in a band or two, and in the browser making, zeroing
  // and freeing 750 KB each time cost more than the hash itself.
  thread_local PictureHasher hasher;
  return hasher.hash(screen);
}

// The parts of a screen its picture is made of (console/compose.h: not the text cursor), and
// that picture.
struct PictureHasher::Picture {
  decltype(console::ScreenModel::pixels) pixels{};
  decltype(console::ScreenModel::cells) cells{};
  decltype(console::ScreenModel::palette) palette{};
  std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(console::kRgbImageBytes);

  // Becomes the screen's picture: the bands of pixel rows under each text row whose pixels or
  // cells changed are composed again, all of them when the palette changed. False when
  // nothing changed.
  bool take(const console::ScreenModel& screen, bool whole) {
    constexpr auto kBand = static_cast<std::size_t>(console::kScreenWidth) * console::kCellHeight;
    constexpr auto kRow = static_cast<std::size_t>(console::kTextColumns);
    static_assert(sizeof(console::TextCell) == 3, "cells compared as bytes");
    std::array<bool, console::kTextRows> bands{};
    bool changed = whole || palette != screen.palette;
    if (changed) {
      palette = screen.palette;
      bands.fill(true);
    }
    for (std::size_t row = 0; row < bands.size(); ++row) {
      const std::size_t at = row * kBand;
      if (std::memcmp(&pixels[at], &screen.pixels[at], kBand) != 0) {
        std::memcpy(&pixels[at], &screen.pixels[at], kBand);
        bands[row] = true;
        changed = true;
      }
      const std::size_t cell = row * kRow;
      if (std::memcmp(&cells[cell], &screen.cells[cell], kRow * sizeof(console::TextCell)) != 0) {
        std::copy_n(&screen.cells[cell], kRow, &cells[cell]);
        bands[row] = true;
        changed = true;
      }
    }
    if (changed) console::composeRgbBands(screen, rgb, bands);
    return changed;
  }
};

PictureHasher::PictureHasher() : last_(std::make_unique<Picture>()) {}
PictureHasher::~PictureHasher() = default;

std::uint64_t PictureHasher::hash(const console::ScreenModel& screen) {
  if (last_->take(screen, !hashed_)) {
    // XXH3 with its default seed: the digits in recorded files depend on this choice, so it
    // never changes without a new file format.
    digest_ = XXH3_64bits(last_->rgb.data(), console::kRgbImageBytes);
  }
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
