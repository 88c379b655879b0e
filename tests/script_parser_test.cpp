// Reading scripts: key tokens, typed text, and the line-numbered messages for every mistake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script/script_command.h"
#include "host/script/script_source.h"
#include "tests/support/key_bytes.h"

namespace kw58::host {
namespace {

using console::KeyText;
namespace keys = console::keys;

using testing::keyBytes;

TEST(ScriptParse, CommandsInOrderWithTheirLines) {
  const Script script = parseScript(
      "# a comment\n"
      "\n"
      "key g up 1\n"
      "   \t\n"
      "clock 23:59:58.07\r\n"
      "wait\n"
      "  # indented comment\n"
      "polls 40\n"
      "snap board-1\n"
      "type ab",
      "play.script");
  EXPECT_EQ(script.fileName, "play.script");
  // Ten lines less two comments and two blank ones leave six commands. The assertion stops the
  // test here, because the lines below index the vector without a check.
  ASSERT_EQ(script.commands.size(), 6u);
  EXPECT_EQ(script.commands[0].kind, CommandKind::Keys);
  EXPECT_EQ(script.commands[0].line, 3);
  // The up arrow is a key of two bytes, NUL then H. The explicit length 2 keeps it whole; built
  // from a plain literal, the string would end at the NUL and be empty.
  EXPECT_EQ(script.commands[0].keys, (std::vector<KeyText>{"g", std::string("\0H", 2), "1"}));
  EXPECT_EQ(script.commands[1].kind, CommandKind::Clock);
  EXPECT_EQ(script.commands[1].line, 5);
  EXPECT_EQ(script.commands[1].time.hours, 23);
  EXPECT_EQ(script.commands[1].time.minutes, 59);
  EXPECT_EQ(script.commands[1].time.seconds, 58);
  // The two digits after the point are hundredths, so .07 reads as 7 and not as 70.
  EXPECT_EQ(script.commands[1].time.hundredths, 7);
  EXPECT_EQ(script.commands[2].kind, CommandKind::Wait);
  EXPECT_EQ(script.commands[3].kind, CommandKind::Polls);
  EXPECT_EQ(script.commands[3].count, 40u);
  EXPECT_EQ(script.commands[4].kind, CommandKind::Snap);
  EXPECT_EQ(script.commands[4].name, "board-1");
  EXPECT_EQ(script.commands[5].line, 10);
  // A type line gives one key per character, where a key line splits its tokens at spaces: "key
  // ab" would be an unknown key.
  EXPECT_EQ(script.commands[5].keys, (std::vector<KeyText>{"a", "b"}));
}

// If the three mark bytes stayed in place they would become part of the first word, and the line
// would fail as an unknown command.
TEST(ScriptParse, ByteOrderMarkIsSkipped) {
  const Script script = parseScript("\xEF\xBB\xBFkey a\n", "bom.script");
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(script.commands[0].keys, std::vector<KeyText>{"a"});
}

TEST(ScriptType, CharactersBecomeTheKeysAnInputMethodDelivers) {
  struct Case {
    const char* text;  // after "type "
    std::vector<KeyText> keys;
  };
  // Scripts are UTF-8 and the game takes Shift-JIS, so each character is converted on its own. A
  // character with a two-byte code must stay a single key: the three bytes of the kanji become one
  // key 8A BF, not two keys.
  const std::vector<Case> cases = {
      {"g", {"g"}},
      {" a ", {" ", "a", " "}},        // everything after the first space, trailing spaces too
      {"\xEF\xBD\xB1", {"\xB1"}},      // ｱ half-width katakana: one byte
      {"\xEF\xBE\x9F", {"\xDF"}},      // ﾟ
      {"\xE6\xBC\xA2", {"\x8A\xBF"}},  // 漢: one key of two bytes
      {"\xEF\xBC\x91\xEF\xBC\x92", {"\x82\x50", "\x82\x51"}},  // １２
      {"\xE3\x80\x80", {"\x81\x40"}},                          // ideographic space
      {"5\xE5\x86\x86", {"5", "\x89\x7E"}},                    // 5円
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Script script = parseScript(std::string("type ") + c.text, "t.script");
    ASSERT_EQ(script.commands.size(), 1u);
    // Compared before the loop, since the loop indexes the parsed keys by the expected count.
    ASSERT_EQ(script.commands[0].keys.size(), c.keys.size());
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(keyBytes(script.commands[0].keys[i]), keyBytes(c.keys[i])) << "key " << i;
    }
  }
}

TEST(ScriptParse, MistakesNameFileAndLine) {
  struct Case {
    // A std::string and not a char pointer, because one case has a NUL in the middle. That case
    // passes its length, 9, so that the bytes after the NUL reach the parser.
    std::string script;
    const char* message;
  };
  // The UTF-8 cases cover overlong forms (C0 80, C1 81, E0 80 AF), a surrogate (ED A0 80), a value
  // above U+10FFFF (F4 90 80 80) and sequences cut short. The check comes before comments are
  // skipped, so "# FF" with a raw FF byte fails as well. The clock and polls cases step just
  // outside each range: 24 hours, 60 minutes, 60 seconds, a count of 0 and one of 1000000001.
  const std::vector<Case> cases = {
      {"jump\n", "s.script:1: unknown command \"jump\""},
      {"Key a\n", "s.script:1: unknown command \"Key\""},
      {"key a\n\n# c\nkey F1\n", "s.script:4: unknown key \"F1\""},
      {"key\n", "s.script:1: key needs at least one key"},
      {"key a bb\n", "s.script:1: unknown key \"bb\""},
      {"type\n", "s.script:1: type needs the text to type"},
      {"type \n", "s.script:1: type needs the text to type"},
      {"type a\xF0\x9F\x98\x80\n",
       "s.script:1: \"\xF0\x9F\x98\x80\" (U+1F600) has no Shift-JIS code"},
      {"type \xC3\xA9\n", "s.script:1: \"\xC3\xA9\" (U+00E9) has no Shift-JIS code"},
      {"key a\nkey \xC3\n", "s.script:2: the line is not valid UTF-8"},
      {std::string("type a\0b\n", 9), "s.script:1: type cannot deliver U+0000"},
      {"# \xFF\n", "s.script:1: the line is not valid UTF-8"},
      {"type \xC0\x80\n", "s.script:1: the line is not valid UTF-8"},
      {"type \xC1\x81\n", "s.script:1: the line is not valid UTF-8"},
      {"type \xE0\x80\xAF\n", "s.script:1: the line is not valid UTF-8"},
      {"type \xED\xA0\x80\n", "s.script:1: the line is not valid UTF-8"},
      {"type \xF4\x90\x80\x80\n", "s.script:1: the line is not valid UTF-8"},
      {"type a\xF0\x9F\x98\n", "s.script:1: the line is not valid UTF-8"},
      {"clock\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 24:00:00.00\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 12:60:00.00\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 12:00:60.00\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 12:00:00\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 1:00:00.00\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"clock 12:00:00.00 x\n",
       "s.script:1: clock needs one time of day HH:MM:SS.hh (00:00:00.00 to 23:59:59.99)"},
      {"wait 5\n", "s.script:1: wait takes nothing after it"},
      {"polls\n", "s.script:1: polls needs one count from 1 to 1000000000"},
      {"polls 0\n", "s.script:1: polls needs one count from 1 to 1000000000"},
      {"polls -1\n", "s.script:1: polls needs one count from 1 to 1000000000"},
      {"polls 3x\n", "s.script:1: polls needs one count from 1 to 1000000000"},
      {"polls 1000000001\n", "s.script:1: polls needs one count from 1 to 1000000000"},
      {"snap\n", "s.script:1: snap needs one name"},
      {"snap a b\n", "s.script:1: snap needs one name"},
      {"snap ../a\n", "s.script:1: snap name \"../a\" must be a plain file name"},
      {"snap ..\n", "s.script:1: snap name \"..\" must be a plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      parseScript(c.script, "s.script");
      // ADD_FAILURE lets the loop go on to the remaining cases; FAIL would leave the test at the
      // first script that parsed.
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ScriptParse, TheFirstMistakeIsReportedEvenAfterGoodLines) {
  try {
    parseScript("key a\nsnap first\nwait\nbogus\nalso bogus\n", "x.script");
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "x.script:4: unknown command \"bogus\"");
  }
}

TEST(ScriptParse, MissingFileIsAnError) {
  try {
    readScriptFile("/nonexistent/dir/none.script");
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    // No line number follows the path, as no line was ever read. The words in brackets are the
    // system's text for the error.
    EXPECT_STREQ(
        error.what(),
        "/nonexistent/dir/none.script: cannot open the script (No such file or directory)");
  }
}

// Works as a round trip: a key is turned into a script line, and parsing that line must give the
// same key back as its only key.
TEST(ScriptLineForKey, EveryKeyTheWindowGivesHasALineThatQueuesItBack) {
  struct Case {
    KeyText key;
    const char* line;  // nullptr: no line can queue it
  };
  // Keys with an ASCII character or a name use a key line; a space needs its name because spaces
  // separate tokens, and "#" is no comment once it follows the command. Half-width and double-byte
  // characters need a type line in UTF-8. The keys with no line are the empty one, control bytes
  // without a name, an unnamed two-byte key and a lone 80, which is no Shift-JIS character.
  const std::vector<Case> cases = {
      {"g", "key g"},
      {"#", "key #"},
      {"~", "key ~"},
      {" ", "key space"},
      {console::KeyText(keys::kEnter), "key enter"},
      {console::KeyText(keys::kEscape), "key esc"},
      {console::KeyText(keys::kBackspace), "key bs"},
      {console::KeyText(keys::kTab), "key tab"},
      {console::KeyText(keys::kCtrlC), "key ctrl-c"},
      {"\x1a", "key ctrl-z"},
      {console::KeyText(keys::kUp), "key up"},
      {console::KeyText(keys::kPageDown), "key pgdn"},
      {keys::function(1), "key f1"},
      {keys::function(10), "key f10"},
      {keys::shiftedFunction(10), "key shift-f10"},
      {"\xB1", "type \xEF\xBD\xB1"},      // half-width katakana A
      {"\x82\x4F", "type \xEF\xBC\x90"},  // full-width 0
      {"\x88\x9F", "type \xE4\xBA\x9C"},  // a kanji
      {"", nullptr},
      {"\x7F", nullptr},
      {"\x1C", nullptr},
      {std::string("\0\x01", 2), nullptr},
      {"\x80", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line != nullptr ? c.line : "(none)");
    const std::optional<std::string> line = scriptLineForKey(c.key);
    if (c.line == nullptr) {
      // The message is evaluated only when the expectation fails, which is when line holds a
      // value, so reading it here is valid.
      EXPECT_FALSE(line.has_value()) << *line;
      continue;
    }
    // Must stay an assertion: the next lines read the optional.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.line);
    const Script script = parseScript(*line + "\n", "keys.kw58");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].keys, std::vector<KeyText>{c.key});
  }
}

}  // namespace
}  // namespace kw58::host
