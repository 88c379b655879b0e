// The character map as a table: written by tools/sjis_table_maker from the native iconv's
// CP932 into the generated sjis_table_data.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kw58::host::sjis_table {

struct Entry {
  std::uint16_t character;  // U+0080..U+FFFF
  std::uint16_t code;       // a double-width pair, or a byte below 0x80
};

// Lead bytes 0x81..0x9F and 0xE0..0xFC, trail bytes 0x40..0xFC: every pair has a slot.
inline constexpr int kLeadBytes = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;
inline constexpr int kFirstTrail = 0x40;
inline constexpr int kTrailBytes = 0xFC - kFirstTrail + 1;
inline constexpr std::size_t kPairSlots = static_cast<std::size_t>(kLeadBytes) * kTrailBytes;

constexpr int leadIndex(std::uint8_t lead) {
  return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
}

// The character of each pair slot (leadIndex * kTrailBytes + trail - kFirstTrail), 0 for none.
extern const std::uint16_t kCharacterOfPair[kPairSlots];

// The code of a character is the first pair (in slot order) that gives it, except for the
// characters listed here, sorted by character: a code of their own (a byte below 0x80, another
// of the pairs that give them) or 0 for none. The map the other way round is thus kept once.
extern const Entry kCodeExceptions[];
extern const std::size_t kCodeExceptionCount;

// Every character of `characterOfPair` with the first pair that gives it, sorted by character.
std::vector<Entry> firstPairOfEach(std::span<const std::uint16_t, kPairSlots> characterOfPair);

}  // namespace kw58::host::sjis_table
