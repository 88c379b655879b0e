// The hash a replay's `check` line holds: of the picture exactly as a snapshot's PNG has it
// (640 x 400 RGB), so a check that fails can be looked at in the PNG it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen_model.h"

namespace kw58::host {

inline constexpr std::size_t kPictureHashDigits = 16;

std::uint64_t pictureHash(const console::ScreenModel& screen);

// Sixteen lowercase hexadecimal digits, as the recorder writes them.
std::string pictureHashText(std::uint64_t hash);

// The hash of exactly sixteen lowercase hexadecimal digits; nothing for any other text.
std::optional<std::uint64_t> parsePictureHash(std::string_view text);

}  // namespace kw58::host
