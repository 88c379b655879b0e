// Numeric entry as the purchase prompt uses it: a one-row window on row 23, keys typed one by one,
// the row as the player sees it before each key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/compose.h"
#include "console/console.h"
#include "console/shift_jis.h"
#include "host/script/headless_host.h"

namespace kw58::console {
namespace {

// clang-format off
const std::string kPrompt =
    std::string(34, ' ') + "\x8d\x77\x93\xfc\x8b\xe0\x8a\x7a = ";  // 34 spaces, 購入金額 =
// The messages are written as byte escapes so that they equal the bytes held in the screen cells,
// whatever encoding the source is read in.
const std::string kRetry =
    "\x8d\xc4\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";  // 再入力してください
// A hex escape runs on for as long as hex digits follow, so plain text directly after one must not
// begin with a digit or a letter from a to f. Here the bracket ends the last escape.
const std::string kOverflow =
    "\x8c\x76\x8e\x5a\x8c\x8b\x89\xca\x82\xaa\x83\x49\x81\x5b\x83\x6f\x81\x5b\x83\x74\x83\x8d\x81\x5b\x82\xb5\x82\xdc\x82\xb5\x82\xbd(ERR=6)";  // 計算結果がオーバーフローしました(ERR=6)
// One key of two bytes that fills two cells, which is what the backspace, colour and line length
// tests depend on.
const std::string kFullWidthOne = "\x82\x50";  // １
const std::string kFullWidthTwo = "\x82\x51";  // ２
// clang-format on

constexpr int kEntryRow = 23;
// The prompt takes 34 spaces, 8 bytes of double-width text and 3 of " = ", 45 cells in all, so
// typing starts in column 46. Changing the prompt's length means changing this too.
constexpr int kFirstEntryColumn = 46;

// Takes one byte from each of the row's cells, so a double-width character comes back as its two
// bytes and the result can be compared directly with a byte string.
std::string rowText(const ScreenModel& screen, int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column)
    text += static_cast<char>(screen.cell(row, column).byte);
  return text;
}

// Fills a text out to a whole row for comparison with rowText. The text must not be longer than
// the row, since the unsigned subtraction would wrap round to a huge count.
std::string padded(const std::string& text) {
  return text + std::string(static_cast<std::size_t>(kTextColumns) - text.size(), ' ');
}

// Splits typed text into key texts: a double-width character is one key of two bytes.
std::vector<KeyText> typed(const std::string& text) {
  std::vector<KeyText> keys;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lead byte counts as half of a pair only if another byte follows; at the very end of the
    // text it becomes a one-byte key. "1" followed by a full-width 2 thus gives two keys from
    // three bytes.
    const bool pair = isLeadByte(static_cast<std::uint8_t>(text[i])) && i + 1 < text.size();
    keys.push_back(text.substr(i, pair ? 2 : 1));
    // Steps over the second byte, which would otherwise be sent again as a key of its own.
    if (pair) ++i;
  }
  return keys;
}

// The left side is taken by value and extended, so the caller's list stays as it was and calls can
// be chained.
std::vector<KeyText> operator+(std::vector<KeyText> a, const std::vector<KeyText>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What the player sees each time the console asks for the next key.
struct Observation {
  std::string row;
  int cursorRow;
  int cursorColumn;
  bool cursorVisible;
  bool lineEntry;
};

// Drives the console through a feed that hands out script_ one key per request. Before each key it
// stores what is on the screen, so seen_[i] shows the effect of keys 0 to i - 1 and not yet of key
// i. The tests below index seen_ by that rule.
class LineEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.setEndWhenIdle(true);
    host_.setFeed([this](const KeyRequest& request, const ScreenModel& screen, KeyQueue& keys) {
      // Recorded before the key is pushed; the other way round would not change the picture, but
      // this order keeps entry i paired with key i. The row is picked by watchedRow_ at the time
      // of the request.
      seen_.push_back({rowText(screen, watchedRow_), screen.cursorRow, screen.cursorColumn,
                       screen.textCursorVisible, request.lineEntry});
      // One key per request keeps the observations in step with the keys. next_ ends as the number
      // of keys handed out, and a used-up script pushes nothing.
      if (next_ < script_.size()) keys.push(script_[next_++]);
    });
    console_.initScreen();
  }

  // The purchase's set-up: rows 22 and 24 carry text that must survive, row 23 is the window.
  void openEntryRow() {
    // A second entry in the same test starts with the window still at 23..23, where locating row
    // 22 is a fault, so the default window must come back first.
    console_.setScrollWindow();
    console_.locate(22, 1);
    console_.printText("ROW 22", LineEnd::No);
    console_.locate(24, 1);
    console_.printText("ROW 24", LineEnd::No);
    // Narrowed only after rows 22 and 24 are written. From here on a line end can move nothing but
    // row 23.
    console_.setScrollWindow(23, 23);
    console_.locate(23, 35);
    // Blanks columns 35 to 59, and the line end leaves the cursor in column 1 of the same row,
    // where the prompt then begins.
    console_.printText(std::string(25, ' '), LineEnd::Yes);
  }

  // Clears the key position and the observations, so it can be called several times in one test
  // with indices starting at 0 again. The beep count is not reset and adds up over the calls.
  float enter(const std::vector<KeyText>& keys) {
    script_ = keys;
    next_ = 0;
    seen_.clear();
    openEntryRow();
    return console_.inputNumber(kPrompt);
  }

  const ScreenModel& screen() const { return console_.screen(); }

  // Declared before the console, which is built from it and so must not outlive it.
  host::HeadlessHost host_;
  Console console_{host_};
  std::vector<KeyText> script_;
  std::size_t next_ = 0;
  std::vector<Observation> seen_;
  // Row copied into each observation. A test that types elsewhere must set it before the entry
  // starts.
  int watchedRow_ = kEntryRow;
};

// Each entry is followed by a spare "7" and Enter. An accepted entry returns before the spare keys
// are reached, and a refused one uses them up, which makes both the result and the key count tell
// the two apart. For example "5000" uses 5 keys, while "12a" uses 4 + 2 = 6.
TEST_F(LineEntryTest, TypedEntryTable) {
  struct Case {
    const char* name;
    std::string entry;
    std::optional<float> value;  // nullopt: refused, the prompt comes back
  };
  const Case cases[] = {
      {"plain", "5000", 5000.0f},
      {"spaces around", "  12  ", 12.0f},
      {"nothing", "", 0.0f},
      {"negative", "-1", -1.0f},
      {"leading point", ".5", 0.5f},
      {"full-width digits", kFullWidthOne + kFullWidthTwo, 12.0f},
      {"exponent", "1e3", 1000.0f},
      {"hexadecimal", "&H10", 16.0f},
      {"letter after", "12a", std::nullopt},
      {"second number", "1,2", std::nullopt},
      {"letters only", "abc", std::nullopt},
      {"too large", "1e40", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<KeyText> first =
        typed(c.entry) + std::vector<KeyText>{console::KeyText(keys::kEnter)};
    const float result = enter(first + typed("7\r"));
    // A refused row has no value, so the result has to be the spare 7.
    EXPECT_EQ(result, c.value.value_or(7.0f));
    // Accepted entries end at once; refused ones ask again and take the 7.
    EXPECT_EQ(next_, c.value ? first.size() : first.size() + 2);
    if (!c.value) {
      // The observation at first.size() is taken after the refused entry's Enter and before the 7,
      // when the second prompt is waiting. For "12a" that is index 4.
      const Observation& again = seen_.at(first.size());
      EXPECT_EQ(again.row, padded(kPrompt)) << "the prompt comes back alone";
      EXPECT_EQ(again.cursorColumn, kFirstEntryColumn);
    }
    // Every line end blanked the window row; the rows around it are untouched.
    EXPECT_EQ(rowText(screen(), 23), padded(""));
    EXPECT_EQ(rowText(screen(), 22), padded("ROW 22"));
    EXPECT_EQ(rowText(screen(), 24), padded("ROW 24"));
    EXPECT_EQ(screen().cursorRow, 23);
    EXPECT_EQ(screen().cursorColumn, 1);
    EXPECT_FALSE(screen().textCursorVisible);
  }
  // Refusing an entry is silent; the beep belongs to a full line, as a later test shows.
  EXPECT_EQ(host_.beeps(), 0u);
}

// Two keys give two observations: the bare prompt before the 5, and the prompt with its echo
// before Enter. The cursor is visible while the console waits.
TEST_F(LineEntryTest, TypedCharacterFollowsThePrompt) {
  console_.setTextColor(6);
  EXPECT_EQ(enter(typed("5\r")), 5.0f);
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0].row, padded(kPrompt));
  EXPECT_EQ(seen_[0].cursorRow, kEntryRow);
  EXPECT_EQ(seen_[0].cursorColumn, kFirstEntryColumn);
  EXPECT_TRUE(seen_[0].cursorVisible);
  EXPECT_TRUE(seen_[0].lineEntry);
  EXPECT_EQ(seen_[1].row, padded(kPrompt + "5"));
  EXPECT_EQ(seen_[1].cursorColumn, kFirstEntryColumn + 1);
  // Both keys, Enter included, are counted as keys read, and none of the waiting is counted as
  // polling.
  EXPECT_EQ(console_.stats().keys, 2u);
  EXPECT_EQ(console_.stats().polls, 0u);
}

// Yellow glyph pixels in the cells from `column` on, `cells` wide, of the entry row.
int yellowPixels(const RgbImage& image, int column, int cells) {
  int count = 0;
  // Text rows count from 1 and pixel rows from 0, so row 23 starts 22 cell heights down.
  const int top = (kEntryRow - 1) * kCellHeight;
  for (int y = top; y < top + kCellHeight; ++y) {
    for (int x = (column - 1) * kCellWidth; x < (column - 1 + cells) * kCellWidth; ++x) {
      // The image is stored row by row with three bytes per pixel, so the pixel at x 1, y 0 starts
      // at byte 3. Widening y first keeps the multiplication in size_t.
      const std::size_t at = (static_cast<std::size_t>(y) * kScreenWidth + x) * 3;
      if (image.rgb[at] == 255 && image.rgb[at + 1] == 255 && image.rgb[at + 2] == 0) ++count;
    }
  }
  return count;
}

// Checks the composed picture instead of the cell bytes, since the bytes say nothing about colour.
TEST_F(LineEntryTest, EchoShowsInTheCurrentTextColour) {
  console_.setTextColor(6);
  RgbImage picture;
  CellKind kind = CellKind::Single;
  // Replaces the fixture's feed, so seen_ stays empty in this test. Picture and kind are
  // overwritten at each request and end up holding the state just before Enter.
  host_.setFeed([&](const KeyRequest&, const ScreenModel& screen, KeyQueue& keys) {
    picture = composeRgb(screen);
    // The 1 takes column 46, so the double-width character fills 47 and 48 and its first half must
    // be in 47.
    kind = screen.cell(kEntryRow, kFirstEntryColumn + 1).kind;
    if (next_ < script_.size()) keys.push(script_[next_++]);
  });
  enter(typed("1") + typed(kFullWidthTwo) + typed("\r"));
  // As the player saw it just before Enter: 1 and ２ in yellow, nothing yellow after them.
  EXPECT_EQ(kind, CellKind::Lead);
  EXPECT_GT(yellowPixels(picture, kFirstEntryColumn, 1), 0);
  EXPECT_GT(yellowPixels(picture, kFirstEntryColumn + 1, 2), 0);
  // Starts at column 49 and covers 80 - 46 - 2 = 32 cells, which is exactly the rest of the row up
  // to column 80.
  EXPECT_EQ(yellowPixels(picture, kFirstEntryColumn + 3, kTextColumns - kFirstEntryColumn - 2), 0);
}

// One backspace must remove both bytes and both cells. Taking just one would leave half a
// character in the line, and the number would no longer read as 1.
TEST_F(LineEntryTest, BackspaceTakesADoubleWidthCharacterAsAWhole) {
  EXPECT_EQ(enter(typed("1") + typed(kFullWidthTwo) + typed("\b\r")), 1.0f);
  // Stops the test before the fixed indices below could run past the end.
  ASSERT_EQ(seen_.size(), 4u);
  EXPECT_EQ(seen_[2].row, padded(kPrompt + "1" + kFullWidthTwo));
  // One cell for the 1 and two for the wide character: 46 + 3 = 49. After the backspace it is back
  // at 47.
  EXPECT_EQ(seen_[2].cursorColumn, kFirstEntryColumn + 3);
  EXPECT_EQ(seen_[3].row, padded(kPrompt + "1")) << "both cells of ２ are blank again";
  EXPECT_EQ(seen_[3].cursorColumn, kFirstEntryColumn + 1);
}

// Typing inserts at the cursor and does not overwrite: "1", "3", Left, "2" gives 123. Moves and
// erasures at either end of the line change nothing.
TEST_F(LineEntryTest, EditingInTheMiddle) {
  const std::vector<KeyText> keys = {
      "1",
      "3",
      console::KeyText(keys::kLeft),
      "2",
      console::KeyText(keys::kRight),
      "4",  // 1234
      console::KeyText(keys::kLeft),
      console::KeyText(keys::kLeft),
      console::KeyText(keys::kLeft),
      console::KeyText(keys::kBackspace),  // 234, cursor before 2
      console::KeyText(keys::kLeft),
      console::KeyText(keys::kBackspace),  // nothing more to the left
      console::KeyText(keys::kRight),
      console::KeyText(keys::kRight),
      console::KeyText(keys::kRight),
      console::KeyText(keys::kRight),  // past the end: stays
      console::KeyText(keys::kEnter)};
  EXPECT_EQ(enter(keys), 234.0f);
  struct Step {
    std::size_t before;  // index of the key about to be given
    std::string entry;
    int cursorColumn;
  };
  // The column is 46 plus the number of cells left of the cursor. Before key 9 three Lefts have
  // taken it from 50 to 47; the backspace then removes the 1, giving 234 at 46. The step at 12
  // shows that Left and Backspace at the start had no effect, and the one at 16 that the fourth
  // Right stayed at 49.
  const Step steps[] = {
      {3, "13", 47},   {4, "123", 48},  {5, "123", 49},  {6, "1234", 50},
      {9, "1234", 47}, {10, "234", 46}, {12, "234", 46}, {16, "234", 49},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.before);
    ASSERT_LT(step.before, seen_.size());
    EXPECT_EQ(seen_[step.before].row, padded(kPrompt + step.entry));
    EXPECT_EQ(seen_[step.before].cursorColumn, step.cursorColumn);
  }
  // Running into either end of the line gives no beep.
  EXPECT_EQ(host_.beeps(), 0u);
}

TEST_F(LineEntryTest, OtherControlAndSpecialKeysAreIgnored) {
  // The unwanted keys sit between the 1 and the 2, so one that moved the cursor, erased or
  // inserted something would spoil the 12. The zero key is built with an explicit length, because
  // a plain C string would end at the zero and give an empty key.
  const std::vector<KeyText> keys = {"1",
                                     console::KeyText(keys::kEscape),
                                     console::KeyText(keys::kTab),
                                     console::KeyText(keys::kUp),
                                     console::KeyText(keys::kDown),
                                     console::KeyText(keys::kHome),
                                     console::KeyText(keys::kEnd),
                                     console::KeyText(keys::kDelete),
                                     keys::function(1),
                                     "\x7f",
                                     "\x82",
                                     "\x80",
                                     std::string("\0", 1),
                                     "2",
                                     console::KeyText(keys::kEnter)};
  EXPECT_EQ(enter(keys), 12.0f);
  EXPECT_EQ(seen_.back().row, padded(kPrompt + "12"));
  EXPECT_EQ(host_.beeps(), 0u);
}

// The limit counts bytes, not characters. In the first entry 253 + 2 = 255, so the 5 is dropped
// and the value stays 1; a 5 let in would have changed it.
TEST_F(LineEntryTest, TheLineHoldsAtMost255Bytes) {
  // 253 zeros and a full-width 1 fill the line exactly; one more key is refused with a beep.
  EXPECT_EQ(enter(typed(std::string(253, '0') + kFullWidthOne + "5\r")), 1.0f);
  EXPECT_EQ(host_.beeps(), 1u);

  // After 254 bytes the two-byte key would make 256 and is refused whole, yet there is still room
  // for the single 7, which becomes the value.
  EXPECT_EQ(enter(typed(std::string(254, '0')) + typed(kFullWidthOne + "7\r")), 7.0f);
  EXPECT_EQ(host_.beeps(), 2u) << "the two-byte key does not fit after 254 bytes";

  // Erasing a double-width character gives both of its bytes back.
  EXPECT_EQ(enter(typed(kFullWidthOne + "\b" + std::string(255, '0') + "\r")), 0.0f);
  // Still 2 from the entries before, so none of the 255 zeros was refused. Had the erased
  // character kept its bytes, the last two would have beeped.
  EXPECT_EQ(host_.beeps(), 2u);
}

// The prompt stays put and only the field scrolls. It has 35 cells, one of which is kept for the
// cursor, so at most 34 typed characters show at the end of a line.
TEST_F(LineEntryTest, ALongLineScrollsInsideTheRow) {
  // The field is columns 46..80; the insertion point keeps a cell of its own at the right.
  const std::vector<KeyText> keys =
      typed(std::string(36, '0')) +
      std::vector<KeyText>{console::KeyText(keys::kBackspace), console::KeyText(keys::kBackspace),
                           console::KeyText(keys::kBackspace), console::KeyText(keys::kEnter)};
  EXPECT_EQ(enter(keys), 0.0f);
  // All 36 zeros are typed here: two have scrolled off to the left, 34 are visible, and the cursor
  // stands in column 80.
  const Observation& full = seen_.at(36);
  EXPECT_EQ(full.row, kPrompt + std::string(34, '0') + " ");
  EXPECT_EQ(full.cursorColumn, 80);
  EXPECT_EQ(full.cursorRow, kEntryRow);
  // Two backspaces leave 34 zeros, which just fit, so the row looks the same as with 36.
  EXPECT_EQ(seen_.at(38).row, kPrompt + std::string(34, '0') + " ");
  EXPECT_EQ(seen_.at(38).cursorColumn, 80);
  // With 33 zeros the line is shorter than the field, and from here the cursor moves left: 46 + 33
  // = 79.
  EXPECT_EQ(seen_.at(39).row, kPrompt + std::string(33, '0') + "  ");
  EXPECT_EQ(seen_.at(39).cursorColumn, 79);
  EXPECT_EQ(host_.beeps(), 0u);
}

// The break leaves inputNumber as a ProgramExit with status 0, an ordinary end and not a fault.
// The half-typed 12 is not returned.
TEST_F(LineEntryTest, CtrlCBreaksTheProgram) {
  try {
    enter(typed("12\x03"));
    FAIL() << "Ctrl-C must end the program";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  // The console is closed by the time the exception arrives, but its screen can still be read,
  // which the checks below use.
  EXPECT_TRUE(host_.closed());
  EXPECT_FALSE(console_.isOpen());
  EXPECT_EQ(rowText(screen(), kEntryRow), padded("*Break*"));
  EXPECT_EQ(rowText(screen(), 24), padded("ROW 24"));
  EXPECT_FALSE(screen().textCursorVisible);
}

// In a taller window the messages stay on the screen where the one-row window blanks them.
TEST_F(LineEntryTest, MessagesInATallWindow) {
  struct Case {
    const char* name;
    std::string entry;
    std::vector<std::string> rows;
  };
  // Rows are listed from the top of the screen, and the final empty one is where the cursor ends.
  // The overflow case is two rows longer, as its own message and a blank row come before the
  // request to type again.
  const Case cases[] = {
      {"not a number", "abc", {"N=abc", "", kRetry, "N=7", ""}},
      {"too large", "1e40", {"N=1e40", "", kOverflow, "", kRetry, "N=7", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects its text from row 1, so what the previous one printed has to go first.
    console_.clearScreen();
    // The keys are set by hand because enter() would open the one-row window, where these messages
    // are blanked.
    script_ = typed(c.entry + "\r7\r");
    next_ = 0;
    EXPECT_EQ(console_.inputNumber("N="), 7.0f);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_EQ(rowText(screen(), static_cast<int>(i) + 1), padded(c.rows[i]));
    }
    // The cursor waits on the last listed row: 5 for the first case and 7 for the second.
    EXPECT_EQ(screen().cursorRow, static_cast<int>(c.rows.size()));
    EXPECT_EQ(screen().cursorColumn, 1);
  }
}

// An 80-character prompt leaves no cell for typing on its own row, so the entry starts at column 1
// of the next one and the prompt stays whole above it.
TEST_F(LineEntryTest, APromptFillingItsRowMovesTheEntryDown) {
  console_.clearScreen();
  script_ = typed("9\r");
  // Must be set before the call, since the feed reads it at every key request.
  watchedRow_ = 2;
  EXPECT_EQ(console_.inputNumber(std::string(80, '-')), 9.0f);
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0].cursorRow, 2);
  EXPECT_EQ(seen_[0].cursorColumn, 1);
  EXPECT_EQ(seen_[1].row, padded("9"));
  EXPECT_EQ(rowText(screen(), 1), std::string(80, '-'));
}

}  // namespace
}  // namespace kw58::console
