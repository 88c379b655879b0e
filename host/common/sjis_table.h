// The character map as a table: written by tools/sjis_table_maker from the native iconv's
// CP932 into the generated sjis_table_data.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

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

// Sorted by character.
extern const Entry kEntries[];
extern const std::size_t kEntryCount;
// The character of each pair slot (leadIndex * kTrailBytes + trail - kFirstTrail), 0 for none.
extern const std::uint16_t kCharacterOfPair[kPairSlots];

}  // namespace kw58::host::sjis_table
