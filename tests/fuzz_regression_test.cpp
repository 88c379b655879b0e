// The fuzz targets' checks in the ordinary suite: every input kept in fuzz/corpus (seeds and the
// inputs that once found a fault) is replayed through its target's check, the inputs that found
// faults are spelled out as named cases, and the checks' own reference readings are pinned, so a
// check that stopped checking would show here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/entry_parser.h"
#include "fuzz/entry_parser_check.h"
#include "fuzz/kept_game_check.h"
#include "fuzz/number_format_check.h"
#include "fuzz/record_keys_check.h"
#include "fuzz/script_reader_check.h"
#include "fuzz/text_model.h"
#include "fuzz/text_writer_check.h"
#include "fuzz/window_memory_check.h"
#include "tests/support/files.h"

namespace kw58::fuzz {
namespace {

using kw58::testing::readFile;

TEST(FuzzRegressionTest, EveryCorpusInputPassesItsTargetsCheck) {
  struct Case {
    const char* target;
    std::string (*check)(std::string_view);
  };
  const Case kCases[] = {
      {"entry_parser_fuzz", checkEntryParser}, {"number_format_fuzz", checkNumberFormat},
      {"text_writer_fuzz", checkTextWriter},   {"script_reader_fuzz", checkScriptReader},
      {"record_keys_fuzz", checkRecordKeys},   {"window_memory_fuzz", checkWindowMemory},
      {"kept_game_fuzz", checkKeptGame},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.target);
    const std::filesystem::path directory =
        std::filesystem::path(KW58_SOURCE_DIR) / "fuzz" / "corpus" / c.target;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      SCOPED_TRACE(entry.path().filename().string());
      EXPECT_EQ(c.check(readFile(entry.path())), "");
      ++inputs;
    }
    EXPECT_GE(inputs, 5) << "the seed corpus is missing";
  }
}

// The entry check's own reading of a line, on the examples a player types: if it read them
// wrongly, agreeing with parseEntry would prove nothing.
TEST(FuzzRegressionTest, EntryCheckReadsTheTypedExamplesItself) {
  using Outcome = console::ParsedEntry::Outcome;
  struct Case {
    std::string_view line;
    bool number;
    std::string_view strtofText;
  };
  // clang-format off
  const Case kCases[] = {
      {"5000", true, "5000"},
      {"  12  ", true, "12"},
      {".5", true, ".5"},
      {"5.", true, "5."},
      {"1d-3", true, "1E-3"},
      {"\x82\x50\x82\x51", true, "12"},                  // １２
      {"\x81\x7c\x81\x44\x82\x54", true, "-.5"},         // －．５
      {"\x81\x40" "7" "\x81\x40", true, "7"},            // 　7　
      {"&H10", true, "0x10"},
      {"-&o17", true, "-0x0F"},
      {"12a", false, ""},
      {"1,2", false, ""},
      {"1\x81\x43" "2", false, ""},                      // 1，2
      {"1e", false, ""},
      {"- 5", false, ""},
      {"12\x82", false, ""},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(describeBytes(c.line));
    const std::string folded = entry_check::fold(c.line);
    const std::string_view text = entry_check::trimSpaces(folded);
    std::string forStrtof;
    const bool number =
        entry_check::plainDecimal(text, forStrtof) || entry_check::radixNumber(text, forStrtof);
    EXPECT_EQ(number, c.number);
    if (c.number) {
      EXPECT_EQ(forStrtof, c.strtofText);
    }
    EXPECT_EQ(checkEntryParser(c.line), "");
    EXPECT_EQ(console::parseEntry(c.line).outcome == Outcome::Number, c.number);
  }
}

TEST(FuzzRegressionTest, ScriptCheckRefusesMalformedErrorMessages) {
  struct Case {
    std::string_view message;
    bool wellFormed;
  };
  const Case kCases[] = {
      {"fuzz.script:2: unknown key \"x\"", true},
      {"fuzz.script:3: unknown key \"x\"", false},  // the file has two lines
      {"fuzz.script:0: unknown key \"x\"", false},
      {"fuzz.script:: unknown key", false},
      {"fuzz.script:2:", false},
      {"other.script:1: unknown key", false},
      {"fuzz.script:1: two\nlines", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.message));
    EXPECT_EQ(script_check::checkErrorMessage(c.message, 2).empty(), c.wellFormed);
  }
}

// The window file's check refuses a reason with a control byte: the reader must quote them.
TEST(FuzzRegressionTest, WindowFileReasonsShowEscapeBytesQuoted) {
  const std::string problem = host::parseRememberedWindow("width \x1b]0;X\x07\n").problem;
  EXPECT_EQ(problem, "line 1: 'width \\x1b]0;X\\x07' is not understood");
  EXPECT_EQ(checkWindowMemory("width \x1b]0;X\x07\n"), "");
}

// The text writer's model must notice a console that wrote something else, or its agreement
// with the corpus would say nothing.
TEST(FuzzRegressionTest, TextModelNoticesADifferentCellOrCursor) {
  host::HeadlessHost host;
  console::Console console(host);
  console.initScreen();
  TextModel model;
  EXPECT_EQ(model.compare(console.screen()), "");
  console.locate(3, 79);
  model.locate(3, 79);
  console.printText("\x88\x9f", console::LineEnd::No);  // 亜 fills 79 and 80
  model.print("\x88\x9f", false);
  EXPECT_EQ(model.compare(console.screen()), "");
  model.print("x", false);
  EXPECT_NE(model.compare(console.screen()), "");
  console.printText("y", console::LineEnd::No);
  EXPECT_NE(model.compare(console.screen()), "") << "same cursor, different byte";
}

// Found by number_format_fuzz: the field's exponent form rounds twice, first to the 16 digits
// of the expansion and then to the field's digits, so this value, whose 16th and 17th digits
// are 4 and 6, shows ...846 and not the ...845 a single rounding gives. The check allowed only
// one rounding; the form is right and the check now allows both.
TEST(FuzzRegressionTest, FieldExponentFormRoundsTheSixteenDigitExpansion) {
  const float value = -1.0358278206684546e34f;  // bits 0xf7ff59ed
  ASSERT_EQ(floatToBits(value), 0xf7ff59edu);
  EXPECT_EQ(console::formatUsing("################", value), "%-103582782066846E+20");
  EXPECT_EQ(checkNumberFormat("\xf7\xff\x59\xed\xff\xff\xff\xff\xff\xff"), "");
}

// Found by script_reader_fuzz (a timeout, corpus file long_polls_during_line_entry): line entry
// asks for keys until a number comes, so a long `polls` line reached during entry is carried
// out poll by poll, as the script asks. The check's game now stops after a bounded number of
// requests instead of taking minutes; the script itself is sound.
TEST(FuzzRegressionTest, ScriptCheckBoundsALongPollsLineDuringLineEntry) {
  EXPECT_EQ(checkScriptReader("key p\npolls 1000000000\ntype 12\nkey enter\n"), "");
  EXPECT_EQ(checkScriptReader("key p\npolls 3\ntype 12\nkey enter q\n"), "");
}

// Found by record_keys_fuzz (corpus file type_of_a_control_character): `type` gives a control
// character such as 0x1C as it stands, and the recorder has no line for that key. No key of the
// window gives one, so the recorder never meets it: the check leaves typed control characters
// out, and this pins which those are.
TEST(FuzzRegressionTest, OnlyTypedControlCharactersHaveNoRecorderLine) {
  EXPECT_EQ(checkRecordKeys(std::string("\0g", 2) + "type 0\x1c" + "0"), "");
  EXPECT_TRUE(record_check::isTypedControl("\x1c"));
  EXPECT_TRUE(record_check::isTypedControl("\x7f"));
  EXPECT_FALSE(record_check::isTypedControl(console::KeyText(console::keys::kEscape)));  // key esc
  EXPECT_FALSE(record_check::isTypedControl("\x01"));  // key ctrl-a
}

}  // namespace
}  // namespace kw58::fuzz
