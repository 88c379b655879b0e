// The screen checks of replays: the `check` line and the hash it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script/picture_hash.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

TEST(PictureHash, CheckLinesTakeOneHashAsTheRecorderWritesIt) {
  struct Case {
    const char* line;
    const char* error;  // nullptr: the line is good
  };
  const char* kNeedsHash = "check needs one hash of 16 lowercase hexadecimal digits";
  // Each bad line breaks the rule in one way: no hash, capitals, 15 digits, 17 digits, an x among
  // exactly 16 characters, or a second word. They all get the same message.
  const std::vector<Case> cases = {
      {"check 0123456789abcdef", nullptr},      {"  check\tffffffffffffffff  ", nullptr},
      {"check 0000000000000000", nullptr},      {"check", kNeedsHash},
      {"check 0123456789ABCDEF", kNeedsHash},   {"check 0123456789abcde", kNeedsHash},
      {"check 0123456789abcdef0", kNeedsHash},  {"check 0x23456789abcdef", kNeedsHash},
      {"check 0123456789abcdef 1", kNeedsHash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      const Script script = parseScript(std::string("# head\n") + c.line + "\n", "c.kw58");
      // Reached only when parsing did not throw, so a bad line that is accepted fails here.
      EXPECT_EQ(c.error, nullptr);
      ASSERT_EQ(script.commands.size(), 1u);
      EXPECT_EQ(script.commands[0].kind, CommandKind::Check);
      // The good hashes start with 0 or f, and neither occurs in "check", so the search lands on
      // the first digit. Writing the parsed number back must keep its leading zeros.
      EXPECT_EQ(pictureHashText(script.commands[0].hash),
                std::string(c.line).substr(std::string(c.line).find_first_of("0f"), 16));
    } catch (const ScriptError& error) {
      ASSERT_NE(c.error, nullptr) << error.what();
      EXPECT_EQ(error.what(), "c.kw58:2: " + std::string(c.error));
    }
  }
}

TEST(PictureHash, ACheckComparesThePictureNotTheTextLayerBeneathIt) {
  console::ScreenModel screen;
  const std::uint64_t blank = pictureHash(screen);
  // Each variant is a fresh copy of the blank screen, so a single kind of change explains the
  // result.
  console::ScreenModel same = screen;
  same.cursorRow = 9;  // not part of the picture
  same.textCursorVisible = true;
  EXPECT_EQ(pictureHash(same), blank);
  console::ScreenModel onePixel = screen;
  // The last pixel of the 640 x 400 picture, index 255999; a hash that stopped early would miss
  // it.
  onePixel.pixels[639 + 399 * 640] = 1;
  EXPECT_NE(pictureHash(onePixel), blank);
  console::ScreenModel palette = screen;
  // No pixel changes here, but the colour behind index 0 does, and that must count as another
  // picture.
  palette.palette[0] = 0x001;
  EXPECT_NE(pictureHash(palette), blank);
}

}  // namespace
}  // namespace kw58::host
