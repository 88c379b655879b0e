#include <algorithm>

#include "console/shift_jis.h"
#include "host/common/sjis_code.h"
#include "host/common/sjis_table.h"

namespace kw58::host::sjis_table {

std::optional<ShiftJisCode> codeOf(char32_t character) {
  if (character > 0xFFFF) return std::nullopt;
  const Entry* end = kEntries + kEntryCount;
  const Entry* found = std::lower_bound(
      kEntries, end, character, [](const Entry& entry, char32_t c) { return entry.character < c; });
  if (found == end || found->character != character) return std::nullopt;
  return found->code;
}

char32_t characterOf(std::uint8_t lead, std::uint8_t trail) {
  if (!console::isLeadByte(lead) || trail < kFirstTrail || trail > 0xFC) return 0;
  const auto slot = static_cast<std::size_t>(leadIndex(lead)) * kTrailBytes + (trail - kFirstTrail);
  return kCharacterOfPair[slot];
}

}  // namespace kw58::host::sjis_table
