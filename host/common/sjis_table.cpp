/*
 * Answers both directions from the generated table. Pair to character is a direct index; character
 * to code tries the exceptions first, then a sorted list derived from the same table.
 */
#include <algorithm>

#include "console/shift_jis.h"
#include "host/common/sjis_code.h"
#include "host/common/sjis_table.h"

namespace kw58::host::sjis_table {

namespace {

// Binary search: the range must be sorted by character.
const Entry* find(const Entry* begin, const Entry* end, char32_t character) {
  const Entry* found = std::lower_bound(
      begin, end, character, [](const Entry& entry, char32_t c) { return entry.character < c; });
  return found == end || found->character != character ? nullptr : found;
}

}  // namespace

std::optional<ShiftJisCode> codeOf(char32_t character) {
  // Entries hold 16-bit characters, so nothing above U+FFFF can be listed.
  if (character > 0xFFFF) return std::nullopt;
  if (const Entry* exception =
          find(kCodeExceptions, kCodeExceptions + kCodeExceptionCount, character)) {
    // A listed 0 ends the search here, or the derived list could still supply a pair.
    if (exception->code == 0) return std::nullopt;
    return exception->code;
  }
  // Made once, on the first character asked for.
  static const std::vector<Entry> kFirstPairs = firstPairOfEach(std::span(kCharacterOfPair));
  const Entry* found = find(kFirstPairs.data(), kFirstPairs.data() + kFirstPairs.size(), character);
  if (found == nullptr) return std::nullopt;
  return found->code;
}

char32_t characterOf(std::uint8_t lead, std::uint8_t trail) {
  // These checks keep the slot inside the table: lead 0xE0, trail 0x40 is 31 * 189 = 5859.
  if (!console::isLeadByte(lead) || trail < kFirstTrail || trail > 0xFC) return 0;
  const auto slot = static_cast<std::size_t>(leadIndex(lead)) * kTrailBytes + (trail - kFirstTrail);
  return kCharacterOfPair[slot];
}

}  // namespace kw58::host::sjis_table
