// The game's texts: every text of the UTF-8 tables gives the same bytes through the hosts'
// conversion as the baked header holds, and the texts whose odd bytes are kept keep them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "betting/betting_texts.h"
#include "console/line_entry_texts.h"
#include "game/game_over_texts.h"
#include "host/common/sjis.h"
#include "race/race_texts.h"
#include "roster/roster_texts.h"
#include "title/title_texts.h"

namespace kw58 {
namespace {

template <std::size_t N>
void expectConvertsAsBaked(const std::array<std::array<std::string_view, 2>, N>& table) {
  for (const auto& [utf8, bytes] : table) {
    SCOPED_TRACE(std::string(utf8));
    EXPECT_EQ(host::utf8ToShiftJis(utf8), std::string(bytes));
    EXPECT_EQ(host::shiftJisToUtf8(bytes), std::string(utf8));
  }
}

TEST(Texts, EveryTextIsTheShiftJisOfItsUtf8) {
  expectConvertsAsBaked(console::kLineEntryTexts);
  expectConvertsAsBaked(roster::kRosterTexts);
  expectConvertsAsBaked(betting::texts::kBettingTexts);
  expectConvertsAsBaked(race::texts::kRaceTexts);
  expectConvertsAsBaked(title::kTitleTexts);
  expectConvertsAsBaked(game::kGameOverTexts);
}

struct Case {
  const char* what;
  std::string_view text;
  std::string_view bytes;
};

// The bytes as the game has always written them, spelled out here rather than taken from the
// tables, so that an edit of a table that changes them fails.
// clang-format off
const Case kKeptBytes[] = {
    {"NO.6's label has a comma",                 roster::kLabels.japanese[5],      "NO,6"},
    {"NO.0's label",                             roster::kLabels.japanese[9],      "NO.0"},
    {"NO.7's half name ends in ASCII -",         roster::kHalfNames.japanese[6],   "\xBD\xD7\xB2\xD1\xC3\xB2\xB5\x2D"},
    {"NO.7's full name ends in the long mark",   roster::kFullNames.japanese[6],   "\x83\x58\x83\x89\x83\x43\x83\x80\x83\x65\x83\x43\x83\x49\x81\x5B"},
    {"NO.2's half name, the mark apart",         roster::kHalfNames.japanese[1],   "\xBD\xD7\xB2\xD1\xB7\xAC\xAF\xCC\xDF"},
    {"NO.5's half name, the mark apart",         roster::kHalfNames.japanese[4],   "\xBD\xD7\xB2\xD1\xDA\xAF\xBD\xDE"},
    {"NO.8's half name, the mark apart",         roster::kHalfNames.japanese[7],   "\xBD\xD7\xB2\xD1\xD5\xCE\xDF\xB6"},
    {"NO.0's half name, the mark apart",         roster::kHalfNames.japanese[9],   "\xBD\xD7\xB2\xD1\xBC\xDD\xCE\xDE\xD8"},
    {"NO.5's remark: two two-dot leaders",       roster::kComments.japanese[4],    "\x81\x64\x81\x64\x20"},
    {"NO.9's remark: a blank between",           roster::kComments.japanese[8],    "\x82\xAE\x81\x5B\x20\x82\xAE\x81\x5B\x81\x42"},
    {"game over: a full-size ya",                game::kGameOverMessage.japanese,"\x82\xA8\x8B\xE0\x82\xAA\x82\xC8\x82\xAD\x82\xC1\x82\xBF\x82\xE2\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x82\xED\x82\xE6\x81\x42"},
    {"English: NO.6's label keeps the comma",    roster::kLabels.english[5],        "NO,6"},
    {"English: NO.7's half name ends in ASCII -", roster::kHalfNames.english[6],    "Teio-   "},
    {"English: NO.7's full name spells it out",  roster::kFullNames.english[6],    "Slime Teioh     "},
    {"English: NO.5's remark is the leaders",    roster::kComments.english[4],     "\x81\x64\x81\x64\x20"},
    {"English: NO.9's remark, a blank between",  roster::kComments.english[8],     "Zzz... zzz."},
    {"settings line: a wide blank before 2",     title::kSettingsLine.japanese,"\x81\x73\x90\xDD\x92\xE8\x81\x74     1:\x91\xAC\x93\x78 \x81\x40" "2:\x90\x46\x92\xB2   G:Start            "},
};
// clang-format on

TEST(Texts, KeptBytesStay) {
  for (const Case& c : kKeptBytes) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.text, c.bytes);
  }
}

}  // namespace
}  // namespace kw58
