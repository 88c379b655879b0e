// The composed picture: graphics through the palette, text glyphs in their cell's colour over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/compose.h"
#include "console/font.h"
#include "console/shift_jis.h"
#include "tests/support/fonts_test_screen.h"

namespace kw58::console {
namespace {

using fonts_test::fill;
using fonts_test::makeDemoScreen;
using fonts_test::put;

// Builds a screen model, composes it into an image and compares pixels with values worked out here
// from the palette, the text colour table and the font's bitmaps. The cell checks go through
// expectCell, which decides for each pixel whether glyph ink or the graphics beneath should show;
// blank areas are the same check with an empty bitmap. A test changes its screen before composing,
// because the composed image is a snapshot while the expected graphics are read from the model at
// check time. The last tests compare the RGB and 32-bit forms with each other and try the size
// checks on caller buffers.
struct Pixel {
  int red, green, blue;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << '(' << p.red << ", " << p.green << ", " << p.blue << ')';
}

// Pixels lie row after row, three bytes each, so (1, 1) in an image 640 wide starts at byte (640 +
// 1) * 3 = 1923. There is no range check: an x past the right edge would read from the next row.
Pixel at(const RgbImage& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
  return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

// A palette value holds four bits each of red, green and blue, red highest. Multiplying by 17
// spreads 0..15 over 0..255 exactly: 0x123 becomes (17, 34, 51).
Pixel graphicsUnder(const ScreenModel& s, int x, int y) {
  const PaletteValue v = s.palette[s.pixel(x, y)];
  return {((v >> 8) & 0xF) * 17, ((v >> 4) & 0xF) * 17, (v & 0xF) * 17};
}

// Text ink comes from a fixed table and not from the screen's palette, so tests can repaint
// entries without changing what they expect of glyphs.
Pixel text(int colour) {
  const Rgb c = kTextColours[colour];
  return {c.red, c.green, c.blue};
}

// Checks every pixel of the cells from (row, column), `wide` 8 or 16 pixels: glyph bit set ->
// `ink`, clear -> the graphics beneath. `rows` holds wide / 8 bytes per pixel row.
void expectCell(const RgbImage& image, const ScreenModel& s, int row, int column,
                std::span<const std::uint8_t> rows, int wide, Pixel ink) {
  // Rows and columns count from 1, pixels from 0: column 4 starts at x = 24.
  const int x0 = (column - 1) * kCellWidth;
  const int y0 = (row - 1) * kCellHeight;
  const int bytesPerRow = wide / 8;
  int wrong = 0;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < wide; ++x) {
      // The highest bit is the leftmost pixel. In a glyph 16 wide, x = 10 lies in the second byte
      // of its row under mask 0x80 >> 2 = 0x20.
      const bool set = rows[y * bytesPerRow + x / 8] & (0x80 >> (x % 8));
      const Pixel want = set ? ink : graphicsUnder(s, x0 + x, y0 + y);
      // The count goes up only on a mismatch, and just the first three are printed, so a misplaced
      // glyph doesn't flood the log. The total is still checked after the loops.
      if (at(image, x0 + x, y0 + y) != want && ++wrong <= 3) {
        ADD_FAILURE() << "pixel (" << x0 + x << ", " << y0 + y << ") of cell (" << row << ", "
                      << column << ") is " << at(image, x0 + x, y0 + y) << ", want " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

void expectBlankCells(const RgbImage& image, const ScreenModel& s, int row, int column, int count) {
  // One zero byte per cell and pixel row makes a bitmap with no ink, `count` cells wide. The ink
  // colour passed below is therefore never used.
  const std::vector<std::uint8_t> none(static_cast<std::size_t>(count) * kCellHeight, 0);
  expectCell(image, s, row, column, none, 8 * count, Pixel{});
}

TEST(FontsCompose, ImageIsTheScreenSize) {
  const auto screen = makeDemoScreen();
  const RgbImage image = composeRgb(*screen);
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
  EXPECT_EQ(image.rgb.size(), 640u * 400u * 3u);
}

TEST(FontsCompose, GraphicsPixelsShowTheirPaletteEntryAtSeventeenTimesEachLevel) {
  struct Case {
    const char* what;
    int x, y;
    Pixel want;
  };
  // The stripe cases follow from XOR with 3: 15 ^ 3 = 12 and 0 ^ 3 = 3, each then looked up in the
  // palette. Background entry 15 has levels 10, and 10 * 17 = 170.
  const Case cases[] = {
      {"outside the frame, index 0", 0, 0, {0, 0, 0}},
      {"frame, index 7", 1, 1, {255, 255, 255}},
      {"frame bottom right", 639, 399, {255, 255, 255}},
      {"background, index 15 = levels 10", 300, 300, {170, 170, 170}},
      {"red box, index 4", 260, 60, {255, 0, 0}},
      {"blue box, index 1", 70, 190, {0, 0, 255}},
      {"stripe XORed onto 15 gives 12", 400, 96, {170, 0, 0}},
      {"between stripes on 15 stays 15", 404, 96, {170, 170, 170}},
      {"stripe XORed onto 0 shows the block's 3", 440, 96, {0, 255, 255}},
      {"between stripes on 0 stays 0", 444, 96, {0, 0, 0}},
      {"entry 14 repainted to 0x123", 490, 100, {17, 34, 51}},
  };
  const auto screen = makeDemoScreen();
  const RgbImage image = composeRgb(*screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(at(image, c.x, c.y), c.want);
  }
}

TEST(FontsCompose, GlyphPixelsShowTheCellsTextColourAndTheRestShowsTheGraphics) {
  struct Case {
    const char* what;
    int row, column;
    const char* sjis;  // one character
    int colour;
  };
  // The expected bitmaps come from the font functions themselves, so these cases check position,
  // colour and background, not the shapes of the glyphs. Characters are spelled as Shift-JIS bytes
  // because the lookup works on bytes.
  const Case cases[] = {
      {"kanji in yellow over the red box", 3, 4, "\x8f\x8a", 6},  // 所
      {"last kanji of the run", 3, 8, "\x8b\xe0", 6},             // 金
      {"ASCII over the red box", 3, 11, "=", 6},
      {"digit in white", 3, 18, "5", 7},
      {"kanji in green over grey", 6, 4, "\x98\x67", 2},  // 枠
      {"half-width katakana in red", 8, 4, "\xbd", 4},    // ｽ
      {"half-width katakana, last", 8, 7, "\xd1", 4},     // ﾑ
      {"0x5C as the font's yen sign", 10, 5, "\\", 7},
      {"0x7E as the font's overline", 10, 6, "~", 7},
      {"row 25", 25, 1, "R", 7},
      {"column 80", 25, 80, "D", 7},
  };
  const auto screen = makeDemoScreen();
  const RgbImage image = composeRgb(*screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Plain char may be signed; without the cast 0x8F could become a negative number instead of a
    // byte value.
    const auto lead = static_cast<std::uint8_t>(c.sjis[0]);
    // Only a lead byte has a second byte to read. Half-width katakana such as 0xBD are above 0x7F
    // too, yet are single bytes and take one cell.
    if (isLeadByte(lead)) {
      const auto glyph = doubleGlyph(shiftJisToJis(lead, static_cast<std::uint8_t>(c.sjis[1])));
      expectCell(image, *screen, c.row, c.column, glyph, 16, text(c.colour));
    } else {
      expectCell(image, *screen, c.row, c.column, singleGlyph(lead), 8, text(c.colour));
    }
  }
}

TEST(FontsCompose, TextColoursDoNotFollowThePalette) {
  auto screen = makeDemoScreen();
  // White text and the grey background would both turn black, and red text green, if glyphs were
  // coloured through the palette.
  screen->palette[7] = 0x000;
  screen->palette[15] = 0x000;
  screen->palette[4] = 0x0F0;
  const RgbImage image = composeRgb(*screen);
  expectCell(image, *screen, 10, 4, singleGlyph('A'), 8, text(7));
  expectCell(image, *screen, 8, 4, singleGlyph(0xBD), 8, text(4));
  // Shows that the repainted entries did reach the image; otherwise the two text checks could pass
  // with the palette edits ignored.
  EXPECT_EQ(at(image, 300, 300), (Pixel{0, 0, 0})) << "the background follows entry 15";
}

TEST(FontsCompose, SpacesSingleAndFullWidthShowTheGraphicsUnchanged) {
  const auto screen = makeDemoScreen();
  const RgbImage image = composeRgb(*screen);
  {
    SCOPED_TRACE("space between 所持金 and = over the red box");
    expectBlankCells(image, *screen, 3, 10, 1);
  }
  {
    SCOPED_TRACE("leading spaces of the number field");
    // Columns 14 to 17 are the padding before the digit that the glyph test expects in column 18.
    expectBlankCells(image, *screen, 3, 14, 4);
  }
  {
    SCOPED_TRACE("full-width space over the blue box");
    // A full-width space takes two columns, so both halves must be blank.
    expectBlankCells(image, *screen, 12, 4, 2);
  }
  {
    SCOPED_TRACE("cleared cells");
    expectBlankCells(image, *screen, 20, 1, 2);
  }
}

TEST(FontsCompose, CharactersTheFontLacksShowAReplacementBox) {
  const auto screen = makeDemoScreen();
  const RgbImage image = composeRgb(*screen);
  {
    SCOPED_TRACE("circled one: a code the font has no glyph for");
    // The box is as wide as the character it stands for: 16 pixels for a two-byte code, 8 for a
    // single byte.
    expectCell(image, *screen, 14, 4, doubleReplacementGlyph(), 16, text(7));
  }
  {
    SCOPED_TRACE("byte 0x80");
    expectCell(image, *screen, 14, 7, singleReplacementGlyph(), 8, text(7));
  }
}

TEST(FontsCompose, BrokenHalvesOfADoubleWidthCharacterDrawNothing) {
  auto screen = makeDemoScreen();
  // A lead in column 80 has no room for its trail.
  fonts_test::cellAt(*screen, 20, 80) = {0x98, 7, CellKind::Lead};
  const RgbImage image = composeRgb(*screen);
  {
    SCOPED_TRACE("lead whose trail was overwritten");
    // The surviving half must stay blank without disturbing its neighbour, which is still drawn in
    // its own colour.
    expectBlankCells(image, *screen, 16, 4, 1);
    expectCell(image, *screen, 16, 5, singleGlyph('B'), 8, text(5));
  }
  {
    SCOPED_TRACE("trail whose lead was overwritten");
    expectCell(image, *screen, 16, 7, singleGlyph('C'), 8, text(3));
    expectBlankCells(image, *screen, 16, 8, 1);
  }
  {
    SCOPED_TRACE("lead in column 80");
    expectBlankCells(image, *screen, 20, 80, 1);
  }
}

TEST(FontsCompose, TheTextCursorIsNotDrawn) {
  auto screen = makeDemoScreen();
  const RgbImage without = composeRgb(*screen);
  screen->textCursorVisible = true;
  // This cell is a space over the red box, so a cursor drawn there would have no glyph to hide
  // behind.
  screen->cursorRow = 3;
  screen->cursorColumn = 10;
  EXPECT_EQ(composeRgb(*screen).rgb, without.rgb);
}

TEST(FontsCompose, ThirtyTwoBitFormKeepsThePitchAndMatchesTheRgbForm) {
  const auto screen = makeDemoScreen();
  const RgbImage rgb = composeRgb(*screen);
  // The pitch counts pixels, not bytes. At 700 it leaves 60 spare pixels after each row of 640.
  constexpr std::size_t kPitch = 700;
  // The top byte is not 0xFF, so this value can't be mistaken for a composed pixel.
  constexpr std::uint32_t kUntouched = 0x12345678;
  std::vector<std::uint32_t> xrgb(kPitch * kScreenHeight, kUntouched);
  composeXrgb(*screen, xrgb.data(), kPitch);
  int wrong = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    // Runs over the whole pitch, not just the screen width, to catch writes into the spare pixels.
    for (int x = 0; x < static_cast<int>(kPitch); ++x) {
      const std::uint32_t got = xrgb[y * kPitch + x];
      std::uint32_t want = kUntouched;
      if (x < kScreenWidth) {
        const Pixel p = at(rgb, x, y);
        want = 0xFF000000u | (p.red << 16) | (p.green << 8) | p.blue;
      }
      if (got != want && ++wrong <= 3) {
        ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << got << " want " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The 32-bit form and the RGB form are written by separate loops, the RGB one with its short
// cuts (a cell of one colour copied whole, a row of graphics like the one above it copied
// from it): on screens made of exactly those cases, and of their near misses, both agree.
TEST(FontsCompose, RgbFormsShortCutsGiveThePixelsOfTheThirtyTwoBitForm) {
  const auto plainRows = [] {
    auto s = std::make_unique<ScreenModel>();
    fill(*s, 0, 0, 639, 399, 15);
    return s;
  };
  // The generator's sequence is fixed by the standard and reduced with plain remainders, so a seed
  // names the same screen on every platform and a failure can be repeated.
  const auto randomScreen = [](unsigned seed) {
    std::mt19937 random(seed);
    auto s = std::make_unique<ScreenModel>();
    for (int y = 0; y < kScreenHeight; ++y) {
      // Runs of one colour, from one pixel to many cells, and rows repeated from the one above.
      if (y > 0 && random() % 3 == 0) {
        std::copy_n(&s->pixels[(y - 1) * kScreenWidth], kScreenWidth, &s->pixels[y * kScreenWidth]);
        continue;
      }
      for (int x = 0; x < kScreenWidth;) {
        const int run = 1 + static_cast<int>(random() % 40);
        const auto colour = static_cast<std::uint8_t>(random() % kPaletteSize);
        // The inner loop advances x and cuts the last run off at the right edge.
        for (int i = 0; i < run && x < kScreenWidth; ++i)
          s->pixels[y * kScreenWidth + x++] = colour;
      }
    }
    for (TextCell& cell : s->cells) {
      if (random() % 4 != 0) continue;
      // Gives codes 0x21 to 0x7E, since the remainder is at most 0x5D: ASCII characters with ink,
      // never a space.
      cell = {static_cast<std::uint8_t>(0x21 + random() % 0x5E),
              static_cast<std::uint8_t>(random() % 8), CellKind::Single};
    }
    for (PaletteValue& value : s->palette) value = static_cast<PaletteValue>(random() % 0x1000);
    return s;
  };
  struct Case {
    const char* name;
    std::unique_ptr<ScreenModel> screen;
  };
  std::vector<Case> cases;
  cases.push_back({"every row the same, no text", plainRows()});
  {
    auto s = plainRows();
    put(*s, 5, 10, "Aj_", 6);  // a glyph row under and over rows like it without glyphs
    cases.push_back({"text over rows all alike", std::move(s)});
  }
  {
    auto s = plainRows();
    // A short cut that looked only at the start of a cell, or stopped before the end of a row,
    // would miss these pixels.
    s->pixels[100 * kScreenWidth + 7] = 3;  // the last pixel of a cell differs
    s->pixels[101 * kScreenWidth + 8] = 3;  // the first pixel of the next cell
    s->pixels[399 * kScreenWidth + 639] = 1;
    cases.push_back({"single pixels in rows otherwise like the one above", std::move(s)});
  }
  {
    auto s = plainRows();
    s->pixels[50 * kScreenWidth + 20] = 0x1F;  // a byte above 15: shown as its low four bits
    cases.push_back({"an index with high bits set", std::move(s)});
  }
  cases.push_back({"demo screen", makeDemoScreen()});
  for (unsigned seed = 1; seed <= 8; ++seed) {
    cases.push_back({"random screen", randomScreen(seed)});
  }
  std::vector<std::uint32_t> xrgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RgbImage rgb = composeRgb(*c.screen);
    composeXrgb(*c.screen, xrgb.data(), kScreenWidth);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const Pixel p = at(rgb, x, y);
        const std::uint32_t want = xrgb[y * kScreenWidth + x];
        // The top byte is dropped, so only the colour is compared here; the test with the wide
        // pitch covers the 0xFF.
        const Pixel from32 = {static_cast<int>((want >> 16) & 0xFF),
                              static_cast<int>((want >> 8) & 0xFF), static_cast<int>(want & 0xFF)};
        if (p != from32 && ++wrong <= 3) {
          ADD_FAILURE() << "(" << x << ", " << y << "): " << p << " want " << from32;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(FontsCompose, CallerBufferFormReusesTheBufferAndRejectsAWrongSize) {
  const auto screen = makeDemoScreen();
  // 0xAB is 171, not a multiple of 17, so a graphics byte left unwritten would differ from the
  // fresh image.
  std::vector<std::uint8_t> buffer(kRgbImageBytes, 0xAB);
  composeRgb(*screen, buffer);
  EXPECT_EQ(buffer, composeRgb(*screen).rgb);
  std::vector<std::uint8_t> small(kRgbImageBytes - 1);
  EXPECT_THROW(composeRgb(*screen, small), std::invalid_argument);
  std::vector<std::uint32_t> pixels(kScreenWidth * kScreenHeight);
  // The buffer is large enough for the screen, so the pitch alone is the reason to throw: rows
  // spaced closer than their width would overlap.
  EXPECT_THROW(composeXrgb(*screen, pixels.data(), kScreenWidth - 1), std::invalid_argument);
}

}  // namespace
}  // namespace kw58::console
