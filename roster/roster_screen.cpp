// The roster screen: the first drawing at a new game, plotted from the artwork and captured, and
// the redraw before every further race, blitted from those captures.
#include <chrono>

#include "console/colours.h"
#include "frame/screen_frame.h"
#include "record/combo_table.h"
#include "roster/roster.h"
#include "roster/roster_layout.h"
#include "roster/roster_texts.h"
#include "roster/sprites.h"

namespace kw58::roster {
namespace {

static_assert(kLabels.japanese.size() == kSlimeCount && kFullNames.japanese.size() == kSlimeCount &&
              kHalfNames.japanese.size() == kSlimeCount &&
              kComments.japanese.size() == kSlimeCount);

constexpr int kBoxColour = console::kBlack;

// Kept: The redraw's black boxes are one pixel larger than the frames
// They reach one row lower under both frames and one column wider right of frame A. The first
// drawing leaves those margins in the background colour, so the redraw shows a thin black edge
// the first one does not: it is how the redrawn roster has always looked.
constexpr int kBoxAWidth = 25;
constexpr int kBoxBWidth = 24;
constexpr int kBoxHeight = 25;

// The first drawing plots its twenty frames one pixel at a time, and the player watches the
// roster build up slime by slime: each frame, and frame B with the slime's line, stays up this
// long before the next, the whole roster in about a second whatever the speed setting. A pause
// of the host's, not of the game: no delay is counted.
constexpr console::HoldTime kBuildUpStep{50};

void writeSlimeLine(console::Console& console, int slime) {
  const auto at = static_cast<std::size_t>(slime - 1);
  console.locate(slimeTextRow(slime), kLabelColumn);
  console.printText(kLabels.in(console.language())[at], console::LineEnd::Yes);
  console.locate(slimeTextRow(slime), kNameColumn);
  console.printText(kFullNames.in(console.language())[at], console::LineEnd::Yes);
}

console::CapturedBlock captureSquare(console::Console& console, int x, int y) {
  return console.captureBlock(x, y, x + kFrameSize - 1, y + kFrameSize - 1);
}

}  // namespace

void loadRoster(game::GameState& game, console::Console& console) {
  console.clearScreen();
  for (int index = 1; index <= betting::kComboCount; ++index) {
    game.betting.combos[index].label = std::string(betting::comboPair(index).label);
  }
  frame::drawScreenFrame(console);
  for (int slime = 1; slime <= kSlimeCount; ++slime) {
    game.roster[slime].comment =
        std::string(kComments.in(console.language())[static_cast<std::size_t>(slime - 1)]);
  }
  for (int slime = 1; slime <= kSlimeCount; ++slime) {
    const auto at = static_cast<std::size_t>(slime - 1);
    Slime& record = game.roster[slime];
    const int y = slimeTop(slime);
    plotFrame(console, frameAOf(slime), kFrameAX, y);
    record.frameA = captureSquare(console, kFrameAX, y);
    console.holdPicture(kBuildUpStep);
    // Frame B is captured only after the texts are written; the text layer lies over the
    // graphics, so the capture is the same either way.
    plotFrame(console, frameBOf(slime), kFrameBX, y);
    writeSlimeLine(console, slime);
    record.number = static_cast<float>(slime);
    record.label = std::string(kLabels.in(console.language())[at]);
    record.fullName = std::string(kFullNames.in(console.language())[at]);
    record.halfName = std::string(kHalfNames.in(console.language())[at]);
    record.frameB = captureSquare(console, kFrameBX, y);
    console.holdPicture(kBuildUpStep);
  }
}

void redrawRoster(const game::GameState& game, console::Console& console) {
  frame::drawScreenFrame(console);
  for (int slime = 1; slime <= kSlimeCount; ++slime) {
    const int y = slimeTop(slime);
    console.fillBox(kFrameAX, y, kFrameAX + kBoxAWidth - 1, y + kBoxHeight - 1, kBoxColour);
    console.fillBox(kFrameBX, y, kFrameBX + kBoxBWidth - 1, y + kBoxHeight - 1, kBoxColour);
  }
  for (int slime = 1; slime <= kSlimeCount; ++slime) {
    const int y = slimeTop(slime);
    console.xorBlit(kFrameAX, y, game.roster[slime].frameA);
    console.xorBlit(kFrameBX, y, game.roster[slime].frameB);
    writeSlimeLine(console, slime);
  }
}

}  // namespace kw58::roster
