#include <algorithm>

#include "host/common/sjis_table.h"

namespace kw58::host::sjis_table {
namespace {

constexpr int kLowLeads = 0x9F - 0x81 + 1;

// Undoes leadIndex: index 30 is lead 0x9F and index 31 jumps to 0xE0.
int leadOfIndex(int index) {
  return index < kLowLeads ? 0x81 + index : 0xE0 + index - kLowLeads;
}

}  // namespace

std::vector<Entry> firstPairOfEach(std::span<const std::uint16_t, kPairSlots> characterOfPair) {
  std::vector<Entry> entries;
  entries.reserve(kPairSlots);
  for (std::size_t slot = 0; slot < kPairSlots; ++slot) {
    if (characterOfPair[slot] == 0) continue;
    const int lead = leadOfIndex(static_cast<int>(slot / kTrailBytes));
    const int trail = kFirstTrail + static_cast<int>(slot % kTrailBytes);
    entries.push_back({characterOfPair[slot], static_cast<std::uint16_t>(lead * 256 + trail)});
  }
  // Of the pairs that give one character, the first in slot order stays first: slots run in the
  // order of their pairs' codes, so sorting by the code too keeps it so, without the stable
  // sort's merging code (3 KB of the page).
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.character != b.character ? a.character < b.character : a.code < b.code;
  });
  entries.erase(
      std::unique(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.character == b.character; }),
      entries.end());
  return entries;
}

}  // namespace kw58::host::sjis_table
