// tests/scripts/race_high_roller.script played in-process: eight races with the whole balance on
// the pair that wins at odds 22, so the money outgrows every field. Each board, with the stake
// bought and the money at 0, and each result must show the exact money and nothing else: no
// digit of a wider figure written there before, and nothing at the right-hand end of the
// result's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "betting/betting_texts.h"
#include "race/race_texts.h"
#include "tests/support/files.h"
#include "tests/support/script_helpers.h"

namespace kw58::race {
namespace {

constexpr int kRaces = 8;
constexpr float kOdds = 22;
constexpr float kStartMoney = 5000;

// The board's money box and the result's payout and money lines: where each begins.
constexpr int kBoardMoneyRow = 3;
constexpr int kBoardMoneyColumn = 55;
constexpr int kResultColumn = 35;
constexpr int kPayoutRow = 22;
constexpr int kResultMoneyRow = 23;
constexpr int kFirstBlankRow = 19;
constexpr int kLastBlankRow = 23;

// The Shift-JIS bytes of text row `row` from `column` to the last: a double-width character's
// two cells hold its two bytes.
std::string cellsFrom(const console::ScreenModel& screen, int row, int column) {
  std::string bytes;
  for (int c = column; c <= console::kTextColumns; ++c) {
    bytes += static_cast<char>(screen.cell(row, c).byte);
  }
  return bytes;
}

// `format` filled with `value`, then blank to the last column from `column`.
std::string figureToTheEnd(std::string_view format, float value, int column) {
  std::string text = console::formatUsing(format, value);
  text.resize(static_cast<std::size_t>(console::kTextColumns - column + 1), ' ');
  return text;
}

class HighRollerScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = std::make_unique<testing::ScriptResult>(testing::playScript(testing::readFile(
        std::string(KW58_SOURCE_DIR) + "/tests/scripts/race_high_roller.script")));
  }
  static void TearDownTestSuite() { run.reset(); }
  static inline std::unique_ptr<testing::ScriptResult> run;
};

TEST_F(HighRollerScript, EveryFigureIsTheExactMoneyAndNothingElse) {
  ASSERT_EQ(run->status, 0) << run->error;
  // The game's own arithmetic, in single precision: everything staked, odds x stake paid back.
  float money = kStartMoney;
  for (int race = 1; race <= kRaces; ++race) {
    const std::string n = std::to_string(race);
    SCOPED_TRACE("race " + n + ", money " + std::to_string(money));
    const console::ScreenModel& board = run->snap("board_" + n);
    EXPECT_EQ(cellsFrom(board, kBoardMoneyRow, kBoardMoneyColumn),
              figureToTheEnd(betting::texts::kMoneyBox.in(console::Language::Japanese), 0,
                             kBoardMoneyColumn));

    const float payout = kOdds * money;
    money = 0 + payout;
    const console::ScreenModel& result = run->snap("result_" + n);
    EXPECT_EQ(
        cellsFrom(result, kPayoutRow, kResultColumn),
        figureToTheEnd(texts::kPayoutLine.in(console::Language::Japanese), payout, kResultColumn));
    EXPECT_EQ(
        cellsFrom(result, kResultMoneyRow, kResultColumn),
        figureToTheEnd(texts::kResultMoney.in(console::Language::Japanese), money, kResultColumn));
    for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) {
      EXPECT_EQ(cellsFrom(result, row, 78), "   ") << "row " << row << ", columns 78 to 80";
    }
  }
}

// What the money box held before the stake was bought is wider than what it holds after from
// race 5 on, and the summary's third column reaches column 79 in race 8: the cases the run
// must reach for the test above to mean anything.
TEST_F(HighRollerScript, ReachesTheWideFigures) {
  const auto shows = [](const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
  };
  EXPECT_TRUE(shows(run->textRow("result_4", kResultMoneyRow), "所持金  %1171280000"));
  EXPECT_TRUE(shows(run->textRow("race_8", 19), "3 - 5% 1247179E+07 "));
  EXPECT_TRUE(shows(run->textRow("result_8", kResultMoneyRow), "所持金  % 2743794E+08"));
}

}  // namespace
}  // namespace kw58::race
