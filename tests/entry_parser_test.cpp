// Reading typed entries as numbers.
#include "console/entry_parser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace kw58::console {
namespace {

using Outcome = ParsedEntry::Outcome;

// One row of a table. The entry is a std::string, not a C string, so that it can hold a zero byte
// and be built to any length. Rows that expect no number carry a 0 in the value, which is not
// compared.
struct Case {
  const char* name;
  std::string entry;
  Outcome outcome;
  float value;  // only for Outcome::Number
};

// Runs one row. ASSERT_EQ leaves only this function, so a wrong outcome skips the value check of
// that row and the caller's loop goes on with the next one.
void expectParsed(const Case& c) {
  SCOPED_TRACE(c.name);
  const ParsedEntry parsed = parseEntry(c.entry);
  ASSERT_EQ(parsed.outcome, c.outcome) << "entry \"" << c.entry << "\"";
  if (c.outcome == Outcome::Number) {
    // The floats are compared exactly, because the tables name the very single the entry must
    // round to. Zero and negative zero count as equal here, so the sign of a zero needs its own
    // test.
    EXPECT_EQ(parsed.value, c.value) << "entry \"" << c.entry << "\"";
  }
}

// The entries a player types at the purchase prompt.
TEST(EntryParser, TypedEntryTable) {
  const Case cases[] = {
      {"plain", "5000", Outcome::Number, 5000.0f},
      {"spaces around", "  12  ", Outcome::Number, 12.0f},
      {"nothing", "", Outcome::Number, 0.0f},
      {"negative", "-1", Outcome::Number, -1.0f},
      {"leading point", ".5", Outcome::Number, 0.5f},
      {"full-width digits", "\x82\x50\x82\x51", Outcome::Number, 12.0f},  // １２
      {"exponent", "1e3", Outcome::Number, 1000.0f},
      {"hexadecimal", "&H10", Outcome::Number, 16.0f},
      {"letter after", "12a", Outcome::NotANumber, 0},
      {"second number", "1,2", Outcome::NotANumber, 0},
      {"letters only", "abc", Outcome::NotANumber, 0},
      {"too large", "1e40", Outcome::Overflow, 0},
  };
  for (const Case& c : cases) expectParsed(c);
}

// Rounding, range and syntax of decimal entries. 123456789 lies where singles are 8 apart, so it
// becomes 123456792. An exponent too long for a 64-bit integer still has to give overflow, or zero
// when it is negative or the digits are zero. "1e40x" is no number rather than an overflow, so bad
// text anywhere outranks a value out of range.
TEST(EntryParser, DecimalForms) {
  const Case cases[] = {
      {"only spaces", "     ", Outcome::Number, 0.0f},
      {"trailing point", "5.", Outcome::Number, 5.0f},
      {"plus sign", "+7", Outcome::Number, 7.0f},
      {"fraction", "12.5", Outcome::Number, 12.5f},
      {"D exponent", "2D2", Outcome::Number, 200.0f},
      {"upper E, signed exponent", "25E-1", Outcome::Number, 2.5f},
      {"exponent plus", "1e+2", Outcome::Number, 100.0f},
      {"point then exponent", ".5e1", Outcome::Number, 5.0f},
      {"rounded to single", "123456789", Outcome::Number, 123456792.0f},
      {"tenth", "0.1", Outcome::Number, 0.1f},
      {"largest single", "3.4028235e38", Outcome::Number, FLT_MAX},
      {"just above largest", "3.5e38", Outcome::Overflow, 0},
      {"negative too large", "-1e40", Outcome::Overflow, 0},
      {"huge exponent", "1e99999999999999999999", Outcome::Overflow, 0},
      {"tiny rounds to zero", "1e-50", Outcome::Number, 0.0f},
      {"tiny huge exponent", "1e-99999999999999999999", Outcome::Number, 0.0f},
      {"zero with huge exponent", "0e99999999", Outcome::Number, 0.0f},
      {"point alone", ".", Outcome::NotANumber, 0},
      {"sign alone", "-", Outcome::NotANumber, 0},
      {"exponent without digits", "1E", Outcome::NotANumber, 0},
      {"exponent sign without digits", "1E+", Outcome::NotANumber, 0},
      {"two exponent signs", "1E+-2", Outcome::NotANumber, 0},
      {"exponent alone", "E5", Outcome::NotANumber, 0},
      {"two points", "1.2.3", Outcome::NotANumber, 0},
      {"space inside", "1 2", Outcome::NotANumber, 0},
      {"space after sign", "- 5", Outcome::NotANumber, 0},
      {"two signs", "--5", Outcome::NotANumber, 0},
      {"words strtof knows", "inf", Outcome::NotANumber, 0},
      {"nan", "nan", Outcome::NotANumber, 0},
      {"C hex", "0x10", Outcome::NotANumber, 0},
      {"too large after overflow text", "1e40x", Outcome::NotANumber, 0},
  };
  for (const Case& c : cases) expectParsed(c);
}

// Radix entries must round once, from all their digits. &H1000001 is 16777217, halfway between
// 16777216 and 16777218, and goes to the even one; &H1000003 goes up to 16777220. &H10000011 is 17
// above 2^28, where singles are 32 apart, so it passes the halfway point of 16 and rounds up. Near
// the top, FFFFFF7F and on stays below the halfway point to 2^128, while FFFFFF80 and zeros sits
// on it and overflows.
TEST(EntryParser, HexadecimalAndOctal) {
  const Case cases[] = {
      {"lower case", "&h1f", Outcome::Number, 31.0f},
      {"octal", "&O17", Outcome::Number, 15.0f},
      {"octal lower case", "&o777", Outcome::Number, 511.0f},
      {"negative hex", "-&H10", Outcome::Number, -16.0f},
      {"leading zeros", "&H0000000000000000000000000000000000000001", Outcome::Number, 1.0f},
      {"tie rounds to even (down)", "&H1000001", Outcome::Number, 16777216.0f},
      {"tie rounds to even (up)", "&H1000003", Outcome::Number, 16777220.0f},
      {"above tie rounds up", "&H10000011", Outcome::Number, 268435488.0f},
      {"rounds down to largest", "&HFFFFFF7FFFFFFFFFFFFFFFFFFFFFFFFF", Outcome::Number, FLT_MAX},
      {"rounds up past largest", "&HFFFFFF80000000000000000000000000", Outcome::Overflow, 0},
      {"2^128", "&H100000000000000000000000000000000", Outcome::Overflow, 0},
      {"many digits", "&H" + std::string(300, 'F'), Outcome::Overflow, 0},
      {"no digits", "&H", Outcome::NotANumber, 0},
      {"not a hex digit", "&HG", Outcome::NotANumber, 0},
      {"hex digit then text", "&H1G", Outcome::NotANumber, 0},
      {"not an octal digit", "&O8", Outcome::NotANumber, 0},
      {"ampersand alone", "&", Outcome::NotANumber, 0},
      {"other radix letter", "&B101", Outcome::NotANumber, 0},
      {"full-width", "\x81\x95\x82\x67\x82\x50\x82\x4f", Outcome::Number, 16.0f},  // ＆Ｈ１０
  };
  for (const Case& c : cases) expectParsed(c);
}

TEST(EntryParser, FullWidthAndOtherCharacters) {
  // The bytes are Shift JIS, where a full-width character takes two. A lead byte with nothing
  // behind it must be refused without reading a trail byte past the end. The control-byte row
  // gives its length of 3 so that the zero byte does not end the string, and splits the literal so
  // that the 2 is not taken into the octal escape.
  const Case cases[] = {
      {"full-width spaces around", "\x81\x40\x82\x50\x82\x51\x81\x40", Outcome::Number,
       12.0f},                                                                       // 　１２　
      {"full-width minus", "\x81\x7c\x82\x50", Outcome::Number, -1.0f},              // －１
      {"full-width point", "\x81\x44\x82\x54", Outcome::Number, 0.5f},               // ．５
      {"full-width small e", "\x82\x50\x82\x85\x82\x52", Outcome::Number, 1000.0f},  // １ｅ３
      {"full-width comma", "\x82\x50\x81\x43\x82\x51", Outcome::NotANumber, 0},      // １，２
      {"kanji after", "12\x89\x7e", Outcome::NotANumber, 0},                         // 12円
      {"kanji only", "\x8b\xe0", Outcome::NotANumber, 0},                            // 金
      {"half-width katakana", "12\xb1", Outcome::NotANumber, 0},                     // 12ｱ
      {"lone lead byte at the end", "12\x82", Outcome::NotANumber, 0},
      {"control byte",
       std::string("1\0"
                   "2",
                   3),
       Outcome::NotANumber, 0},
  };
  for (const Case& c : cases) expectParsed(c);
}

// signbit is needed because -0.0f == 0.0f holds, so an equality check would pass for either sign.
TEST(EntryParser, NegativeZeroReadsAsZero) {
  for (const char* entry : {"-0", "-0.0e5", "-&H0"}) {
    SCOPED_TRACE(entry);
    const ParsedEntry parsed = parseEntry(entry);
    ASSERT_EQ(parsed.outcome, Outcome::Number);
    EXPECT_FALSE(std::signbit(parsed.value));
  }
}

// Normalising folds letters to upper case and two-byte forms to ASCII: 0x82 0x81 becomes A and
// 0x82 0x50 becomes 1. A two-byte character outside that mapping has to be kept or skipped as a
// pair, since its trail byte may look like ASCII.
TEST(EntryParser, NormaliseKeepsWhatIsNotAnAsciiForm) {
  EXPECT_EQ(normaliseEntry("ab\x82\x81\x82\x50"),
            "AB"
            "A1");                                    // abａ１
  EXPECT_EQ(normaliseEntry("\x81\x43"), "\x81\x43");  // ， stays
  EXPECT_EQ(normaliseEntry("\x81\x68"), "\x81\x68");  // ” stays
  // The trail byte of 径 (0x8C 0x61) is an ASCII 'a' and must not become 'A'.
  EXPECT_EQ(normaliseEntry("\x8c\x61"), "\x8c\x61");
  EXPECT_EQ(normaliseEntry("1\x82"), "1\x82");
}

// Random bytes never break the reader, and every decimal number it accepts has strtof's value.
TEST(EntryParser, AgreesWithStrtofOnRandomEntries) {
  // The fixed seed gives the same entries on each run, so a failure can be repeated.
  std::mt19937 random(58);
  // Besides the characters of numbers, the alphabet holds the bytes of two full-width characters,
  // 0x82 0x50 for 1 and 0x81 0x40 for a space. They are drawn singly, so whole pairs, lone lead
  // bytes and stray trail bytes all can occur.
  const std::string alphabet = "0123456789.+-eEdD &hHoO\x82\x50\x81\x40";
  int numbers = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string entry;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) {
      // One round in four draws from all 256 byte values; the others keep to the alphabet, as
      // purely random bytes would seldom form a number.
      entry += (round % 4 == 0) ? static_cast<char>(random() % 256)
                                : alphabet[random() % alphabet.size()];
    }
    const ParsedEntry parsed = parseEntry(entry);
    std::string text = normaliseEntry(entry);
    // strtof has no & notation, and it accepts a valid beginning such as the 12 of "12a", so it
    // can only be the reference for entries the parser took whole.
    if (parsed.outcome != Outcome::Number || text.find('&') != std::string::npos) continue;
    // strtof does not know the D exponent: 2D2 has to become 2E2 to read as 200. A typed small d
    // is already a D after normalising.
    for (char& c : text) c = (c == 'D') ? 'E' : c;
    const std::size_t start = text.find_first_not_of(' ');
    // A blank entry reads as 0 but holds no digits for strtof, so it is neither compared nor
    // counted.
    if (start == std::string::npos) continue;
    ++numbers;
    const float expected = std::strtof(text.c_str() + start, nullptr);
    ASSERT_EQ(parsed.value, expected == 0.0f ? 0.0f : expected) << "entry \"" << entry << "\"";
  }
  // Without this count, a parser that refused every entry would pass, since the loop would have
  // compared nothing.
  EXPECT_GT(numbers, 100);
}

// Length alone must not decide the outcome: 300 nines exceed the largest single, a 1 behind 300
// decimal zeros rounds to zero, and 1000 leading zeros add nothing to the 1 after them.
TEST(EntryParser, LongEntries) {
  expectParsed({"300 nines", std::string(300, '9'), Outcome::Overflow, 0});
  expectParsed({"long fraction", "0." + std::string(300, '0') + "1", Outcome::Number, 0.0f});
  expectParsed({"long zeros then one", std::string(1000, '0') + "1", Outcome::Number, 1.0f});
}

}  // namespace
}  // namespace kw58::console
