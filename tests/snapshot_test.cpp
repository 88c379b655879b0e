// Snapshot files: the PNG picture and the UTF-8 text layer transcript.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/compose.h"
#include "host/common/snapshot.h"
#include "tests/support/files.h"
#include "tests/support/fonts_test_screen.h"
#include "tests/support/screen_bench.h"

namespace kw58::host {
namespace {

using console::CellKind;
using console::ScreenModel;
using fonts_test::cellAt;
using fonts_test::makeDemoScreen;
using fonts_test::put;
using kw58::testing::textRowOf;

using kw58::testing::readFile;

// The name may contain directories. They are not created here, which the last test relies on.
std::filesystem::path tempPath(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / name;
}

// Takes the width in cells because bytes differ: "枠X" is four bytes but three cells, so it gets 77
// spaces. More than 80 cells would wrap to a huge length.
std::string padded(const std::string& text, int cells) {
  return text + std::string(static_cast<std::size_t>(80 - cells), ' ');
}

TEST(FontsSnapshot, TextLayerOfTheDemoScreenMatchesItsTranscript) {
  kw58::testing::expectTranscript(*makeDemoScreen(), "fonts_demo_screen.txt");
}

// The last line ends in a newline too, so a blank screen gives 25 * 81 = 2025 bytes.
TEST(FontsSnapshot, TextLayerIsTwentyFiveLinesOfEightyCellsWithTrailingSpacesKept) {
  const ScreenModel blank;
  std::string expected;
  for (int row = 0; row < 25; ++row) expected += std::string(80, ' ') + '\n';
  EXPECT_EQ(textLayer(blank), expected);
}

// A double-width character is written once for its two cells, so a row can have fewer than 80
// characters. Codes with no printable character become U+FFFD, including the line feed byte, which
// would otherwise split the row. The text does not depend on the font: a code without a glyph
// still gives its character.
TEST(FontsSnapshot, TextLayerCells) {
  struct Case {
    const char* what;
    const char* sjis;  // put at row 1, column 1
    int cells;         // how many cells the expected text covers
    const char* utf8;
  };
  // clang-format off
  const Case cases[] = {
      {"ASCII as itself", "G 1 - 2", 7, "G 1 - 2"},
      {"0x5C and 0x7E as ASCII", "\\~", 2, "\\~"},
      {"half-width katakana", "\xbd\xd7\xb2\xd1", 4, "\xef\xbd\xbd\xef\xbe\x97\xef\xbd\xb2\xef\xbe\x91"},  // ｽﾗｲﾑ
      {"kanji once for two cells", "\x98\x67X", 3, "\xe6\x9e\xa0X"},                          // 枠X
      {"full-width space once", "\x81\x40X", 3, "\xe3\x80\x80X"},                           // U+3000
      {"code without a glyph", "\x87\x40", 2, "\xe2\x91\xa0"},                              // ①
      {"pair without a character", "\x85\x40", 2, "\xef\xbf\xbd"},                          // U+FFFD
      {"byte without a character", "\x80", 1, "\xef\xbf\xbd"},                              // U+FFFD
      {"line feed byte", "\x0a", 1, "\xef\xbf\xbd"},                                        // U+FFFD
      {"DEL byte", "\x7f", 1, "\xef\xbf\xbd"},                                              // U+FFFD
      {"lead byte stored as a single cell", "\x98", 1, "\xef\xbf\xbd"},                      // U+FFFD
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen for each case keeps the rest of the row blank, as the padding expects.
    ScreenModel screen;
    put(screen, 1, 1, c.sjis, 7);
    EXPECT_EQ(textRowOf(screen, 1), padded(c.utf8, c.cells));
  }
}

TEST(FontsSnapshot, BrokenHalvesAreSpacesInTheTextLayer) {
  ScreenModel screen;
  put(screen, 1, 1, "\x98\x67", 7);  // 枠 with its trail overwritten
  put(screen, 1, 2, "B", 7);
  put(screen, 1, 3, "C", 7);
  // Written straight into the cell to set up a half that has no partner. Columns 4 and 80 must
  // both come out as spaces, so the row keeps its 80 columns.
  cellAt(screen, 1, 4) = {0x67, 7, CellKind::Trail};  // a trail with no lead
  cellAt(screen, 1, 80) = {0x98, 7, CellKind::Lead};  // a lead with no room for a trail
  put(screen, 2, 1, "\x98\x67", 7);                   // lead overwritten, trail left
  put(screen, 2, 1, "A", 7);
  EXPECT_EQ(textRowOf(screen, 1), " BC" + std::string(77, ' '));
  EXPECT_EQ(textRowOf(screen, 2), padded("A ", 2));
}

TEST(FontsSnapshot, PngIsTheComposedPictureAt640By400EightBitRgb) {
  const auto screen = makeDemoScreen();
  const std::filesystem::path path = tempPath("fonts_demo.png");
  writeSnapshotPng(path.string(), *screen);

  png_image png;
  // libpng's simplified API needs a zeroed structure with the version set before the read begins.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&png, path.string().c_str()), 0) << png.message;
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 400u);
  // Must come before the assignment below: up to here the field describes the file, afterwards it
  // is the format requested for the output.
  EXPECT_EQ(png.format, static_cast<png_uint_32>(PNG_FORMAT_RGB)) << "8-bit RGB, no alpha";
  png.format = PNG_FORMAT_RGB;
  // The size follows from the chosen format: 640 * 400 * 3 = 768000 bytes. The row stride of 0
  // passed below means tightly packed rows, the layout it is compared with.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  ASSERT_NE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), 0) << png.message;
  EXPECT_EQ(pixels, console::composeRgb(*screen).rgb);
}

TEST(FontsSnapshot, TextFileHoldsTheTextLayer) {
  const auto screen = makeDemoScreen();
  const std::filesystem::path path = tempPath("fonts_demo.txt");
  writeTextLayer(path.string(), *screen);
  EXPECT_EQ(readFile(path), textLayer(*screen));
}

TEST(FontsSnapshot, UnwritablePlacesAreReportedWithTheFileName) {
  const ScreenModel screen;
  // The parent directories do not exist, so neither file can be created.
  const std::string missing = tempPath("no-such-dir/x/snap").string();
  try {
    writeSnapshotPng(missing + ".png", screen);
    // Reached just when nothing was thrown. Catching by hand, rather than with EXPECT_THROW, gives
    // access to the message, which must contain the full path.
    ADD_FAILURE() << "PNG into a missing directory did not fail";
  } catch (const SnapshotError& e) {
    EXPECT_NE(std::string(e.what()).find(missing + ".png"), std::string::npos) << e.what();
  }
  try {
    writeTextLayer(missing + ".txt", screen);
    ADD_FAILURE() << "text into a missing directory did not fail";
  } catch (const SnapshotError& e) {
    EXPECT_NE(std::string(e.what()).find(missing + ".txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kw58::host
