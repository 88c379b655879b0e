// The race screen: lanes, labels, the runners at the start, the money line and the summary of
// the stakes on all fifteen pairs.
#include "frame/screen_frame.h"
#include "race/race.h"
#include "race/race_layout.h"
#include "race/race_texts.h"
#include "record/bet_combo.h"

namespace kw58::race {
namespace {

using console::Console;
using console::LineEnd;

inline constexpr int kLaneColour = console::kBlack;  // so XOR shows the pictures unchanged
inline constexpr int kBoxEdgeColour = console::kYellow;
inline constexpr int kBoxColour = console::kBlack;
inline constexpr int kSummaryColour = console::kGreen;

inline constexpr int kLaneLeft = 80;
inline constexpr int kLaneRight = 550;
inline constexpr int kFirstLaneTop = 35;
inline constexpr int kLaneHeight = 30;  // lane b spans y = 40b - 5 .. 40b + 25
inline constexpr int kLabelColumn = 4;

inline constexpr int kMoneyRow = 21;
inline constexpr int kMoneyColumn = 5;

struct Box {
  int x1, y1, x2, y2;
};

// Each box is a yellow fill with a black one inside it, one pixel smaller on every side.
// clang-format off
inline constexpr Box kMenuBox    = {9, 317, 171, 340};   // row 21: money line, later the menu
inline constexpr Box kPromptBox  = {9, 349, 171, 371};   // row 23: the result's prompts
inline constexpr Box kSummaryBox = {189, 284, 601, 373};  // rows 19..23: bet summary, later the result
// clang-format on

// The summary lists pairs 1..5, 6..10 and 11..15 in three columns, each on rows 19..23.
struct SummaryColumn {
  int firstPair;
  int column;
};
// clang-format off
inline constexpr std::array<SummaryColumn, 3> kSummaryColumns = {{
    {1, 28},   // pairs 1..5
    {6, 45},   // pairs 6..10
    {11, 62},  // pairs 11..15
}};
// clang-format on
inline constexpr int kSummaryFirstRow = 19;
inline constexpr int kPairsPerColumn = 5;

void drawFramedBox(Console& console, const Box& box) {
  console.fillBox(box.x1, box.y1, box.x2, box.y2, kBoxEdgeColour);
  console.fillBox(box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1, kBoxColour);
}

void drawLanes(game::GameState& game, Console& console) {
  for (int b = 1; b <= kRunnerCount; ++b) {
    const int top = kFirstLaneTop + 40 * (b - 1);
    console.fillBox(kLaneLeft, top, kLaneRight, top + kLaneHeight, kLaneColour);
  }
  for (int b = 1; b <= kRunnerCount; ++b) {
    console.locate(laneTextRow(b), kLabelColumn);
    console.printText(texts::kLaneLabels.in(console.language())[static_cast<std::size_t>(b - 1)],
                      LineEnd::Yes);
  }
  for (int b = 1; b <= kRunnerCount; ++b) {
    Runner& runner = game.race.runners[b];
    runner.x = kRunnerStartX;
    runner.y = kLaneSpacing * static_cast<float>(b);
    console.xorBlit(runner.x, runner.y, game.brackets[b].frameA);
  }
  game.race.nextRank = kFirstRank;
  for (Runner& runner : game.race.runners) runner.rank = 0;
}

void drawBetSummary(const game::Betting& betting, Console& console) {
  console.setTextColor(kSummaryColour);
  for (const SummaryColumn& column : kSummaryColumns) {
    for (int i = 0; i < kPairsPerColumn; ++i) {
      const betting::BetCombo& combo = betting.combos[column.firstPair + i];
      console.locate(kSummaryFirstRow + i, column.column);
      // Kept: A stake too wide for its field runs into the next pair's label
      // The field shows it with its overflow mark, "1 - 4%566899507202 - 5": the next column's
      // label, written later, covers the end of it.
      console.printText(combo.label, LineEnd::No);
      console.printUsing(texts::kStakeField.in(console.language()), combo.stake, LineEnd::Yes);
    }
  }
  console.setTextColor(kTextWhite);
}

}  // namespace

void drawRaceScreen(game::GameState& game, Console& console) {
  // Kept: The race screen sets no text colour
  // White is still in force from the odds board.
  console.clearScreen();
  frame::drawScreenFrame(console);
  drawLanes(game, console);
  // The money line goes in before its box is filled; the text layer lies over the graphics, so
  // it stays visible.
  console.locate(kMoneyRow, kMoneyColumn);
  console.printUsing(texts::kMoneyLine.in(console.language()), game.money, LineEnd::Yes);
  drawFramedBox(console, kMenuBox);
  drawFramedBox(console, kPromptBox);
  drawFramedBox(console, kSummaryBox);
  drawBetSummary(game.betting, console);
}

}  // namespace kw58::race
