// Bracket entry: the player fills brackets 1 to 6 in turn with a slime chosen by its number key,
// and the panel beside the roster shows each choice; then the start wait for G.
#include <array>

#include "console/colours.h"
#include "roster/roster.h"
#include "roster/roster_layout.h"
#include "roster/roster_texts.h"
#include "roster/sprites.h"

namespace kw58::roster {
namespace {

constexpr int kBracketCount = 6;
constexpr int kPanelColour = console::kBlack;
constexpr int kPanelEdgeColour = console::kYellow;
constexpr int kStartTextColour = console::kYellow;
constexpr int kPromptRow = 21;
constexpr int kPromptColumn = 38;
constexpr int kBracketLineRow = 23;
constexpr int kBracketNumberColumn = 41;
constexpr int kBracketTextColumn = 43;
constexpr int kStartPromptRow = 23;
constexpr int kStartPromptColumn = 40;
constexpr int kCommentColumn = 45;

struct PanelPlace {
  int previewX;
  int previewY;
  int commentRow;  // level with the preview; the rows follow no formula
};

// clang-format off
constexpr std::array<PanelPlace, kBracketCount> kPanelPlaces = {{
    {310, 50, 5},   // bracket 1
    {310, 90, 7},   // bracket 2
    {310, 130, 10}, // bracket 3
    {310, 170, 12}, // bracket 4
    {310, 210, 15}, // bracket 5
    {310, 250, 17}, // bracket 6
}};

// Row k chooses slime k + 1.
// Kept: Slime 10 is labelled "NO.0" and chosen with the key "0"
constexpr std::array<console::KeyRow, kSlimeCount> kSlimeRows = {{
    {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""},
    {"6", ""}, {"7", ""}, {"8", ""}, {"9", ""}, {"0", ""},
}};
// clang-format on
constexpr console::KeyTable kBracketKeys{"roster", "brackets", "", false, false, kSlimeRows, {}};
constexpr console::KeyRow kStartRows[] = {{"g", ""}};
constexpr console::KeyTable kStartKeys{"roster", "start", "", false, false, kStartRows, {}};

// The slime a key chooses, or 0 for a key that chooses none.
int slimeOfKey(const console::KeyText& key) {
  const console::KeyRow* row = kBracketKeys.rowOf(key);
  return row == nullptr ? 0 : static_cast<int>(row - kSlimeRows.data()) + 1;
}

void drawPanel(console::Console& console) {
  console.fillBox(300, 40, 520, 290, kPanelColour);
  console.drawBox(299, 39, 521, 291, kPanelEdgeColour);
}

void captureBracket(game::GameState& game, console::Console& console, int bracket, int slime) {
  Bracket& record = game.brackets[bracket];
  const Slime& entered = game.roster[slime];
  record.halfName = entered.halfName;
  // Taken from the roster squares on screen rather than copied from the slime's record; nothing
  // covers them during bracket entry, so the two are the same pixels.
  const int y = slimeTop(slime);
  record.frameA = console.captureBlock(kFrameAX, y, kFrameAX + kFrameSize - 1, y + kFrameSize - 1);
  record.frameB = console.captureBlock(kFrameBX, y, kFrameBX + kFrameSize - 1, y + kFrameSize - 1);
  const PanelPlace& place = kPanelPlaces.at(static_cast<std::size_t>(bracket - 1));
  console.xorBlit(place.previewX, place.previewY, record.frameA);
  console.locate(place.commentRow, kCommentColumn);
  console.printText(entered.comment, console::LineEnd::Yes);
}

}  // namespace

game::FlowState enterBrackets(game::GameState& game, console::Console& console) {
  drawPanel(console);
  console.locate(kPromptRow, kPromptColumn);
  console.printText(kBracketPrompt.in(console.language()), console::LineEnd::Yes);
  int bracket = 1;
  for (;;) {
    game.lastKey = console.pollKey(kBracketKeys);
    if (bracket > kBracketCount) {
      // Kept: The first key after the sixth choice is dropped
      // A G typed ahead while the sixth choice was being shown does not start the race; the
      // player presses G once more at the start wait.
      console.setTextColor(kStartTextColour);
      return game::FlowState::StartWait;
    }
    console.locate(kBracketLineRow, kBracketNumberColumn);
    console.printNumber(static_cast<float>(bracket), console::LineEnd::Yes);
    console.locate(kBracketLineRow, kBracketTextColumn);
    console.printText(kBracketLine.in(console.language()), console::LineEnd::Yes);
    const int slime = slimeOfKey(game.lastKey);
    if (slime == 0) continue;
    captureBracket(game, console, bracket, slime);
    ++bracket;
  }
}

game::FlowState waitForStart(game::GameState& game, console::Console& console) {
  for (;;) {
    game.lastKey = console.pollKey(kStartKeys);
    console.locate(kStartPromptRow, kStartPromptColumn);
    console.printText(kStartPrompt.in(console.language()), console::LineEnd::Yes);
    if (kStartKeys.takes(game.lastKey, "g")) return game::FlowState::OddsBoard;
  }
}

console::KeyTables bracketKeyTables() {
  return {&kBracketKeys, &kStartKeys};
}

}  // namespace kw58::roster
