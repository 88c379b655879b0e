// Bracket entry and the start wait, on the roster of a new game: the keys that choose a slime,
// what a bracket receives, the panel, row 23, the key lost after the sixth choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/roster.h"
#include "tests/support/roster_bench.h"

namespace kw58::roster {
namespace {

using game::FlowState;
using testing::blockOfFrame;
using testing::expectTranscript;
using testing::RosterBench;
using testing::utf8;

// Colour 6 is yellow.
constexpr int kPanelEdge = 6;

// `x` and `y` are the top-left pixel of the preview, `commentRow` the text row beside it. Previews
// are 40 pixels apart and text rows 16 high, which is 2.5 rows, so the row steps alternate between
// 2 and 3.
struct PanelPlace {
  int x, y, commentRow;
};
// clang-format off
constexpr PanelPlace kPlaces[] = {
    {310, 50, 5}, {310, 90, 7}, {310, 130, 10}, {310, 170, 12}, {310, 210, 15}, {310, 250, 17},
};
// clang-format on

std::string trimmed(const std::string& text) {
  // For an empty or blank text `find_last_not_of` returns `npos`, and adding 1 wraps it to 0, so
  // the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Makes one key of each byte, so it suits single-byte characters; a double-width character would
// be split into two keys.
std::vector<console::KeyText> keysOf(const std::string& text) {
  std::vector<console::KeyText> keys;
  for (const char c : text) keys.emplace_back(1, c);
  return keys;
}

class BracketEntryTest : public ::testing::Test {
 protected:
  // Every test starts on a new game, so no bracket filled by an earlier test can make a check
  // pass.
  void SetUp() override { bench.newGame(); }

  // True when bracket b holds slime k: its name and both frames, and the panel shows it.
  void expectBracketHolds(int b, int k) {
    SCOPED_TRACE("bracket " + std::to_string(b) + " with slime " + std::to_string(k));
    // Brackets and roster are indexed from 1 and `kPlaces` from 0, hence the `b - 1` below.
    const Bracket& bracket = bench.game.brackets[b];
    EXPECT_EQ(bracket.halfName, bench.game.roster[k].halfName);
    // Compares with the artwork itself and not with the roster's copy. Slime 3 must have frames 4
    // and 5, slime 10 frames 18 and 19.
    EXPECT_EQ(bracket.frameA, blockOfFrame(2 * k - 2));
    EXPECT_EQ(bracket.frameB, blockOfFrame(2 * k - 1));
    const PanelPlace& place = kPlaces[b - 1];
    EXPECT_TRUE(bench.showsBlock(place.x, place.y, bracket.frameA)) << "preview of frame A";
    // The field read is 20 cells wide and is padded with blanks after a shorter comment, so
    // trailing blanks are cut on both sides.
    EXPECT_EQ(trimmed(bench.cells(place.commentRow, 45, 20)),
              trimmed(utf8(bench.game.roster[k].comment)));
    EXPECT_EQ(bench.cells(place.commentRow, 44, 1), " ") << "the comment starts at column 45";
  }

  RosterBench bench;
};

// The digits 3, 0, 7, 7, 1 and 9 fill brackets 1 to 6 in that order, and the final "g" is the key
// that gets lost when entry ends.
TEST_F(BracketEntryTest, SixChoicesWithNoughtAndARepeatMatchTranscript) {
  // Slime 10 through "0", slime 7 twice, and keys in between that choose nothing.
  const auto keys = keysOf("3x0-77 19g");
  EXPECT_EQ(bench.enter(keys), FlowState::StartWait);
  expectBracketHolds(1, 3);
  expectBracketHolds(2, 10);
  expectBracketHolds(3, 7);
  expectBracketHolds(4, 7);
  expectBracketHolds(5, 1);
  expectBracketHolds(6, 9);
  EXPECT_EQ(bench.game.brackets[3].frameA, bench.game.brackets[4].frameA);
  EXPECT_EQ(utf8(bench.game.brackets[2].halfName), "ｽﾗｲﾑｼﾝﾎﾞﾘ");
  expectTranscript(bench.screen(), "bracket_entry/six_brackets.txt");
  // The prompt and the bracket line in colour 7; the colour is 6 once entry is over.
  EXPECT_EQ(bench.colourOfCells(21, 38, 32), 7);
  EXPECT_EQ(bench.colourOfCells(23, 41, 13), 7);
  EXPECT_EQ(bench.colourOfCells(17, 45, 10), 7);
  EXPECT_EQ(bench.screen().textColour, 6);
}

// Each key gets a fresh game, so its choice always lands in bracket 1. With a single key typed,
// entry returns no state and stands at bracket 2.
TEST_F(BracketEntryTest, EveryDigitChoosesItsSlime) {
  struct Case {
    const char* key;
    int slime;
  };
  const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5},
                        {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"0", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key);
    RosterBench fresh;
    fresh.newGame();
    EXPECT_FALSE(fresh.enter({c.key}, 3).has_value()) << "still asking for bracket 2";
    EXPECT_EQ(fresh.game.brackets[1].halfName, fresh.game.roster[c.slime].halfName);
    EXPECT_EQ(fresh.game.brackets[1].frameA, fresh.game.roster[c.slime].frameA);
    EXPECT_EQ(fresh.game.brackets[1].frameB, fresh.game.roster[c.slime].frameB);
    EXPECT_EQ(trimmed(fresh.cells(5, 45, 20)), trimmed(utf8(fresh.game.roster[c.slime].comment)));
    // The 13 cells end in the blank after "NO.", so an echoed digit or a prompt still at bracket 1
    // would both fail here.
    EXPECT_EQ(fresh.cells(23, 41, 13), " 2  枠 = NO. ") << "the number chosen is not shown";
  }
}

// Includes keys of more than one byte, which must be turned down as a whole and not by one of
// their bytes.
TEST_F(BracketEntryTest, KeysOtherThanDigitsChooseNothing) {
  const std::vector<console::KeyText> keys = {
      "a",
      "g",
      "G",
      "q",
      " ",
      "-",
      ".",
      "\r",
      "\x1b",
      console::KeyText(console::keys::kUp),
      console::KeyText(console::keys::kDown),
      console::keys::function(1),
      "\x82\x50",  // a full-width "１" from an input method
  };
  for (const console::KeyText& key : keys) {
    // Names the key by length and first byte because several of them cannot be printed; an empty
    // key is reported as 0 without reading `key[0]`.
    SCOPED_TRACE("key of " + std::to_string(key.size()) + " bytes, first " +
                 std::to_string(static_cast<unsigned char>(key.empty() ? 0 : key[0])));
    RosterBench fresh;
    fresh.newGame();
    EXPECT_FALSE(fresh.enter({key}, 5).has_value());
    EXPECT_TRUE(fresh.game.brackets[1].halfName.empty());
    EXPECT_TRUE(fresh.game.brackets[1].frameA.empty());
    EXPECT_EQ(fresh.cells(23, 41, 13), " 1  枠 = NO. ");
    EXPECT_EQ(fresh.cells(5, 45, 20), std::string(20, ' ')) << "no comment";
    // Checks the preview's top-left pixel and one inside it, since a frame's own corner is often
    // background black.
    EXPECT_EQ(fresh.pixel(310, 50), 0);
    EXPECT_EQ(fresh.pixel(320, 60), 0) << "no preview in the panel";
  }
}

// Entry is started twice on the same game. The second start must redraw the same cells and pixels,
// so nothing may be toggled or piled up by running it again.
TEST_F(BracketEntryTest, NoKeyAtAllLeavesTheScreenSteady) {
  EXPECT_FALSE(bench.enter({}, 50).has_value());
  const console::ScreenModel once = bench.screen();
  EXPECT_FALSE(bench.enter({}, 50).has_value());
  EXPECT_EQ(bench.screen().cells, once.cells);
  EXPECT_EQ(bench.screen().pixels, once.pixels);
  EXPECT_EQ(bench.cells(21, 38, 32), "スライムの NO を入力して下さい。");
  EXPECT_EQ(bench.cells(23, 41, 13), " 1  枠 = NO. ");
}

// The edge runs from (299, 39) to (521, 291) and is one pixel wide. The points just inside must be
// black and those just outside still in background colour 15.
TEST_F(BracketEntryTest, PanelIsBlackWithAYellowEdgeBesideTheRoster) {
  bench.enter({}, 1);
  EXPECT_EQ(bench.pixel(299, 39), kPanelEdge);
  EXPECT_EQ(bench.pixel(521, 291), kPanelEdge);
  EXPECT_EQ(bench.pixel(400, 39), kPanelEdge);
  EXPECT_EQ(bench.pixel(299, 200), kPanelEdge);
  EXPECT_EQ(bench.pixel(300, 40), 0);
  EXPECT_EQ(bench.pixel(520, 290), 0);
  EXPECT_EQ(bench.pixel(298, 39), 15) << "the background outside";
  EXPECT_EQ(bench.pixel(522, 292), 15);
  EXPECT_TRUE(bench.showsBlock(50, 40, bench.game.roster[1].frameA)) << "roster untouched";
}

// Seven fives are typed: six make the choices, and the seventh is taken by the pass that ends
// entry.
TEST_F(BracketEntryTest, SameSlimeInAllSixBrackets) {
  EXPECT_EQ(bench.enter(keysOf("5555555")), FlowState::StartWait);
  for (int b = 1; b <= 6; ++b) expectBracketHolds(b, 5);
  // Nothing else was drawn in the panel: between the previews it stays black.
  EXPECT_EQ(bench.pixel(320, 80), 0);
  EXPECT_EQ(bench.pixel(340, 60), 0);
}

TEST_F(BracketEntryTest, KeyAfterTheSixthChoiceIsLost) {
  // A G typed ahead together with the six digits is eaten by the pass that ends bracket entry.
  EXPECT_EQ(bench.enter(keysOf("123456g")), FlowState::StartWait);
  // The queue must be empty: the G was taken and dropped, not left for the start wait to find.
  EXPECT_EQ(bench.host.keysNotYetTaken(), 0u);
  EXPECT_FALSE(bench.startWait({}, 10).has_value()) << "that G started nothing";
  EXPECT_EQ(bench.startWait({"g"}), FlowState::OddsBoard);
}

// Five digits leave the prompt at bracket 6, with that bracket still empty and no next state.
TEST_F(BracketEntryTest, EntryEndsOnlyAfterTheSixthBracket) {
  EXPECT_FALSE(bench.enter(keysOf("12345"), 5).has_value());
  EXPECT_EQ(bench.cells(23, 41, 13), " 6  枠 = NO. ");
  EXPECT_TRUE(bench.game.brackets[6].halfName.empty());
}

// All cases share one bench, so the start wait is entered again and again on the same screen and
// must show the same row each time, whether or not the key before it started the game.
TEST_F(BracketEntryTest, StartWaitGoesOnOnlyForG) {
  struct Case {
    console::KeyText key;
    bool starts;
  };
  const Case cases[] = {
      {"g", true},  {"G", true},  {"1", false},  {"0", false},
      {"q", false}, {"Q", false}, {"\r", false}, {console::KeyText(console::keys::kUp), false},
  };
  // The seventh digit is there to be lost, so the start wait begins without a leftover key.
  ASSERT_EQ(bench.enter(keysOf("2468135")), FlowState::StartWait);
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(static_cast<unsigned char>(c.key.back())));
    const auto next = bench.startWait({c.key}, 3);
    if (c.starts) {
      EXPECT_EQ(next, FlowState::OddsBoard);
    } else {
      EXPECT_FALSE(next.has_value());
    }
    EXPECT_EQ(bench.cells(23, 40, 20), "Push  G  key.       ");
    EXPECT_EQ(bench.colourOfCells(23, 40, 20), 6);
    // The prompt takes columns 40 to 59 and this checks 60 to 80. Together they cover columns 41
    // to 53, where bracket entry wrote its line.
    EXPECT_EQ(bench.cells(23, 60, 21), std::string(21, ' ')) << "the bracket line is covered";
  }
  expectTranscript(bench.screen(), "bracket_entry/start_wait.txt");
}

}  // namespace
}  // namespace kw58::roster
