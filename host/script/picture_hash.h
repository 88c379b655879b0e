// The hash a replay's `check` line holds: of the picture exactly as a snapshot's PNG has it
// (640 x 400 RGB), so a check that fails can be looked at in the PNG it writes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen_model.h"

namespace kw58::host {

inline constexpr std::size_t kPictureHashDigits = 16;

// The digest of the screen's picture, through a PictureHasher of the calling thread's own.
std::uint64_t pictureHash(const console::ScreenModel& screen);

// XXH3 of the picture composed as RGB, screen after screen, keeping the last picture: only
// the bands of pixel rows under the text rows whose pixels or cells changed are composed again
// (all of them after a palette change), and a screen whose pixels, cells and palette are all
// the last one's gives the last digest without a hash (checks at one key request, or with only
// empty requests between them on a screen that waits). Compared in full, never by a count of
// changes, so the digest is always that of the whole picture, whatever screen came before.
class PictureHasher {
 public:
  PictureHasher();
  ~PictureHasher();
  PictureHasher(const PictureHasher&) = delete;
  PictureHasher& operator=(const PictureHasher&) = delete;

  std::uint64_t hash(const console::ScreenModel& screen);

 private:
  struct Picture;
  std::unique_ptr<Picture> last_;  // what the last digest was made of
  std::uint64_t digest_ = 0;
  bool hashed_ = false;
};

// Sixteen lowercase hexadecimal digits, as the recorder writes them.
std::string pictureHashText(std::uint64_t hash);

// The hash of exactly sixteen lowercase hexadecimal digits; nothing for any other text.
std::optional<std::uint64_t> parsePictureHash(std::string_view text);

}  // namespace kw58::host
