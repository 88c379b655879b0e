// The roster screen: the first drawing at a new game (texts, artwork, captures, the fifteen pair
// labels) and the redraw from the captures before every further race.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "roster/roster.h"
#include "tests/support/roster_bench.h"

namespace kw58::roster {
namespace {

using testing::blockOfFrame;
using testing::expectTranscript;
using testing::RosterBench;
using testing::textRowOf;
using testing::utf8;

// Colour of the page inside the border. A square whose frame is not yet plotted still shows it,
// which is how the staged drawing is told from one that puts something else there first.
constexpr int kBackground = 15;
constexpr int kBorder = 6;

// Top pixel row of a slime's two frames, for slimes 1 to 10: slime 1 stands at y = 40 and slime 10
// at 328. The step of 32 pixels leaves 8 free rows between one 24-pixel frame and the next.
int topOf(int slime) {
  return 32 * slime + 8;
}

// Does the work of the bench's showsBlock on any screen handed in, so that saved copies of earlier
// stages can be checked as well as the live console.
bool showsBlockOn(const console::ScreenModel& screen, int x, int y,
                  const console::CapturedBlock& block) {
  for (int j = 0; j < block.height; ++j) {
    for (int i = 0; i < block.width; ++i) {
      if (screen.pixel(x + i, y + j) != block.at(i, j)) return false;
    }
  }
  return true;
}

TEST(RosterTest, FirstDrawingMatchesTranscript) {
  RosterBench bench;
  // The first drawing has to clear the screen itself, since newGame is called here with text
  // already standing. A leftover would differ from the transcript.
  bench.console.printText("left over from the title", console::LineEnd::Yes);
  bench.newGame();
  // With KW58_UPDATE_EXPECTED set this rewrites the transcript and compares nothing, so only the
  // row and colour checks below still test the drawing.
  expectTranscript(bench.screen(), "roster.txt");
  // Exactly the ten lines, each in the text colour in force (7), nothing else.
  for (int row = 1; row <= console::kTextRows; ++row) {
    SCOPED_TRACE("text row " + std::to_string(row));
    // The lines stand on every second text row: slime 1 on row 4, slime 10 on row 22. The other
    // rows must hold nothing but spaces.
    const bool slimeRow = row >= 4 && row <= 22 && row % 2 == 0;
    EXPECT_EQ(bench.textRow(row).find_first_not_of(' ') != std::string::npos, slimeRow);
  }
  EXPECT_EQ(bench.colourOfCells(4, 1, 80), 7);
  EXPECT_EQ(bench.colourOfCells(22, 1, 80), 7);
}

// Each case is checked twice, in the record that newGame fills and in the cells on the screen. The
// labels are held exactly as drawn, with the comma in the sixth and the digit 0 for the tenth.
TEST(RosterTest, EachSlimeIsFilledAndShownAsItsTableRow) {
  struct Case {
    int slime;
    const char* label;
    const char* fullName;
    const char* halfName;
    const char* comment;
  };
  // clang-format off
  const Case cases[] = {
      {1, "NO.1", "スライムヒカリ", "ｽﾗｲﾑﾋｶﾘ", "はいよっと。"},
      {2, "NO.2", "スライムキャップ", "ｽﾗｲﾑｷｬｯﾌﾟ", "てやんでー。"},
      {3, "NO.3", "スライムヌモロ", "ｽﾗｲﾑﾇﾓﾛ", "俺はヌモロだ。"},
      {4, "NO.4", "スライムメイト", "ｽﾗｲﾑﾒｲﾄ", "むにゅ。"},
      {5, "NO.5", "スライムレッズ", "ｽﾗｲﾑﾚｯｽﾞ", "\u2025\u2025 "},
      {6, "NO,6", "スライムタイシン", "ｽﾗｲﾑﾀｲｼﾝ", "だめかもしんない。"},
      {7, "NO.7", "スライムテイオ\u30fc", "ｽﾗｲﾑﾃｲｵ-", "絶好調ずら。"},
      {8, "NO.8", "スライムユポカ", "ｽﾗｲﾑﾕﾎﾟｶ", "やんなっちゃうわね。"},
      {9, "NO.9", "スライムナイト", "ｽﾗｲﾑﾅｲﾄ", "ぐー ぐー。"},
      {10, "NO.0", "スライムシンボリ", "ｽﾗｲﾑｼﾝﾎﾞﾘ", "やったるか。"},
  };
  // clang-format on
  RosterBench bench;
  bench.newGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("slime " + std::to_string(c.slime));
    const Slime& slime = bench.game.roster[c.slime];
    EXPECT_EQ(slime.number, c.slime);
    EXPECT_EQ(utf8(slime.label), c.label);
    EXPECT_EQ(utf8(slime.fullName), c.fullName);
    EXPECT_EQ(utf8(slime.halfName), c.halfName);
    EXPECT_EQ(utf8(slime.comment), c.comment);
    const int row = 2 * c.slime + 2;
    EXPECT_EQ(bench.cells(row, 2, 4), c.label) << "label at column 2";
    // Sixteen cells hold eight full-width characters, the length of the longest names here. The
    // text comes back as UTF-8, so the lengths below are bytes: a seven-character name is 21
    // bytes, followed by two spaces.
    const std::string name = bench.cells(row, 15, 16);
    EXPECT_EQ(name.substr(0, std::string(c.fullName).size()), c.fullName) << "name at column 15";
    // The last character that is not a space must be the name's own last one, so nothing may
    // follow a shorter name within the sixteen cells.
    EXPECT_EQ(name.find_last_not_of(' ') + 1, std::string(c.fullName).size());
    EXPECT_EQ(bench.cells(row, 1, 1), " ");
    EXPECT_EQ(bench.cells(row, 6, 9), "         ") << "nothing between label and name";
  }
}

TEST(RosterTest, FramesArePlottedOnTheBackgroundAndCapturedFromTheirSquares) {
  RosterBench bench;
  bench.newGame();
  EXPECT_EQ(bench.pixel(1, 1), kBorder);
  EXPECT_EQ(bench.pixel(639, 399), kBorder);
  EXPECT_EQ(bench.pixel(320, 1), kBorder);
  EXPECT_EQ(bench.pixel(2, 2), kBackground);
  EXPECT_EQ(bench.pixel(638, 398), kBackground);
  EXPECT_EQ(bench.pixel(0, 0), 0) << "outside the border the cleared screen stays black";
  for (int slime = 1; slime <= 10; ++slime) {
    SCOPED_TRACE("slime " + std::to_string(slime));
    const int y = topOf(slime);
    const Slime& record = bench.game.roster[slime];
    // The sprite table counts frames from 0, two to a slime: slime 1 has frames 0 and 1, slime 10
    // has 18 and 19. The captures must equal the artwork before they are looked for on the screen.
    EXPECT_EQ(record.frameA, blockOfFrame(2 * slime - 2));
    EXPECT_EQ(record.frameB, blockOfFrame(2 * slime - 1));
    EXPECT_TRUE(bench.showsBlock(50, y, record.frameA));
    EXPECT_TRUE(bench.showsBlock(82, y, record.frameB));
    // The first drawing leaves the background right of frame A and under both frames.
    EXPECT_EQ(bench.pixel(74, y), kBackground);
    // Frame A covers x 50 to 73 and frame B 82 to 105, each 24 rows high, so y + 24 is the first
    // row below them. The redraw leaves these same pixels black.
    EXPECT_EQ(bench.pixel(50, y + 24), kBackground);
    EXPECT_EQ(bench.pixel(105, y + 24), kBackground);
  }
}

// The player watches the first drawing build up: the host is asked to hold the picture after
// each frame (frame B with the slime's line), twenty stages of one more frame each, about a
// second in all, the last of them the finished roster. None of it is a delay of the game.
TEST(RosterTest, FirstDrawingIsHeldFrameByFrame) {
  RosterBench bench;
  std::vector<console::ScreenModel> stages;
  console::HoldTime held{0};
  // Each stage is kept as a copy of the screen, because the console goes on drawing on the model
  // it passes in.
  bench.host.onHold = [&](const console::ScreenModel& screen, console::HoldTime length) {
    stages.push_back(screen);
    held += length;
    EXPECT_EQ(length, console::HoldTime{50});
  };
  bench.newGame();
  ASSERT_EQ(stages.size(), 20u);
  EXPECT_EQ(held, std::chrono::seconds{1});
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage + 1));
    const console::ScreenModel& screen = stages[stage];
    for (int frame = 0; frame < 20; ++frame) {
      const int slime = frame / 2 + 1;
      const int x = frame % 2 == 0 ? 50 : 82;
      // Stages and frames both count from 0, so stage 4 shows frames 0 to 4: slimes 1 and 2 whole,
      // and slime 3 with frame A alone.
      const bool plotted = frame <= static_cast<int>(stage);
      // A frame not yet plotted leaves its square in the background colour.
      EXPECT_EQ(showsBlockOn(screen, x, topOf(slime), blockOfFrame(frame)), plotted)
          << "frame " << frame;
      // A mismatch with the artwork only proves that the frame is not there. This sample near the
      // middle of the square shows that the background is.
      if (!plotted) {
        EXPECT_EQ(screen.pixel(x + 11, topOf(slime) + 11), kBackground) << "frame " << frame;
      }
      // A slime's line comes with its frame B.
      const bool lineShown = textRowOf(screen, 2 * slime + 2).find("NO") != std::string::npos;
      // Frame B of a slime is frame 2 * slime - 1, so the line of slime 1 is missing at stage 0
      // and present from stage 1 on.
      EXPECT_EQ(lineShown, 2 * slime - 1 <= static_cast<int>(stage)) << "slime " << slime;
    }
  }
  // Nothing may be drawn after the last hold, or the player would see a change once the build-up
  // is over.
  EXPECT_EQ(stages.back().pixels, bench.screen().pixels) << "the last stage is the roster";
  EXPECT_EQ(stages.back().cells, bench.screen().cells);
  EXPECT_EQ(bench.console.stats().delays, 0u);
  EXPECT_EQ(bench.host.delays(), 0u);
}

TEST(RosterTest, NewGameSetsTheFifteenPairLabelsInOrder) {
  const char* const labels[] = {"1 - 2", "1 - 3", "1 - 4", "1 - 5", "1 - 6",
                                "2 - 3", "2 - 4", "2 - 5", "2 - 6", "3 - 4",
                                "3 - 5", "3 - 6", "4 - 5", "4 - 6", "5 - 6"};
  RosterBench bench;
  bench.newGame();
  // Pairs are indexed from 1 with the lower number leading: index 1 is 1 - 2, index 6 is 2 - 3 and
  // index 15 is 5 - 6.
  for (int index = 1; index <= 15; ++index) {
    EXPECT_EQ(bench.game.betting.combos[index].label, labels[index - 1]) << "pair index " << index;
  }
}

// What the flow does on the way to the next race: text colour 7, a cleared screen, the redraw.
void nextRace(RosterBench& bench) {
  // The redraw sets no text colour, so it must be in force beforehand. The clearing must also come
  // before the redraw, which it would otherwise wipe out.
  bench.console.setTextColor(7);
  bench.console.clearScreen();
  redrawRoster(bench.game, bench.console);
}

// True on the pixels that are background after the first drawing but black after a redraw: one
// column right of frame A and one row under each frame. For slime 1 these are x = 74 with y 40 to
// 64, and y = 64 with x 50 to 74 and 82 to 105.
bool inRedrawMargin(int x, int y) {
  for (int slime = 1; slime <= 10; ++slime) {
    const int top = topOf(slime);
    if (x == 74 && y >= top && y <= top + 24) return true;
    if (y == top + 24 && ((x >= 50 && x <= 74) || (x >= 82 && x <= 105))) return true;
  }
  return false;
}

TEST(RosterTest, RedrawEqualsTheFirstDrawingBarTheBlackMargins) {
  RosterBench bench;
  bench.newGame();
  const console::ScreenModel first = bench.screen();
  // A race's screen in between, so the redraw has to rebuild everything.
  bench.console.fillBox(0, 0, 639, 399, 4);
  bench.console.locate(10, 10);
  bench.console.printText("race", console::LineEnd::Yes);
  nextRace(bench);
  EXPECT_EQ(bench.screen().cells, first.cells) << "the same twenty texts, NO,6 and NO.0 included";
  int margins = 0;
  for (int y = 0; y < console::kScreenHeight; ++y) {
    for (int x = 0; x < console::kScreenWidth; ++x) {
      if (inRedrawMargin(x, y)) {
        ++margins;
        // ASSERT stops the test at the first wrong pixel, where EXPECT could report a failure for
        // every pixel of the screen.
        ASSERT_EQ(bench.pixel(x, y), 0) << "margin (" << x << ", " << y << ") is black";
        ASSERT_EQ(first.pixel(x, y), kBackground) << "margin (" << x << ", " << y << ") at first";
      } else {
        ASSERT_EQ(bench.pixel(x, y), first.pixel(x, y)) << "(" << x << ", " << y << ")";
      }
    }
  }
  // Per slime 25 pixels in the column, 25 under frame A and 24 under frame B, less the corner at x
  // = 74 that column and row share: 73, or 730 for all ten.
  EXPECT_EQ(margins, 10 * (25 + 25 + 24 - 1));
}

TEST(RosterTest, RedrawBlitsTheCapturesNotTheArtwork) {
  RosterBench bench;
  bench.newGame();
  // With the two captures exchanged, a redraw from the sprite table would still show frame 0 at
  // slime 1. Finding frame 2 there proves that the stored capture was used.
  std::swap(bench.game.roster[1].frameA, bench.game.roster[2].frameA);
  nextRace(bench);
  EXPECT_TRUE(bench.showsBlock(50, topOf(1), blockOfFrame(2)));
  EXPECT_TRUE(bench.showsBlock(50, topOf(2), blockOfFrame(0)));
}

TEST(RosterTest, RedrawAfterSeveralRacesShowsTheSameRoster) {
  RosterBench bench;
  bench.newGame();
  nextRace(bench);
  // The first redraw is the yardstick, not the first drawing, because their margins differ in
  // colour.
  const console::ScreenModel firstRedraw = bench.screen();
  const Slime before = bench.game.roster[3];
  for (const char* keys : {"123456", "000000", "987654"}) {
    SCOPED_TRACE(keys);
    std::vector<console::KeyText> typed;
    // Each digit becomes a key text of its own, as the console hands over one key at a time.
    for (const char* k = keys; *k != 0; ++k) typed.emplace_back(1, *k);
    typed.emplace_back("g");
    // No idle polls are allowed, so if bracket entry asked for a key beyond the six digits and g,
    // enter would return nothing and the test would stop here.
    ASSERT_EQ(bench.enter(typed), game::FlowState::StartWait);
    nextRace(bench);
    EXPECT_EQ(bench.screen().pixels, firstRedraw.pixels);
    EXPECT_EQ(bench.screen().cells, firstRedraw.cells);
  }
  EXPECT_EQ(bench.game.roster[3].frameA, before.frameA);
  EXPECT_EQ(bench.game.roster[3].comment, before.comment);
}

TEST(RosterTest, NeitherDrawingSetsATextColour) {
  RosterBench bench;
  bench.console.setTextColor(3);
  bench.newGame();
  // Row 12 is the line of slime 5, and columns 2 to 5 hold its label.
  EXPECT_EQ(bench.colourOfCells(12, 2, 4), 3);
  bench.console.setTextColor(5);
  redrawRoster(bench.game, bench.console);
  EXPECT_EQ(bench.colourOfCells(12, 2, 4), 5);
  // The colour in force must also come out unchanged, so a drawing that switched colours and left
  // its own behind would fail here.
  EXPECT_EQ(bench.screen().textColour, 5);
}

}  // namespace
}  // namespace kw58::roster
