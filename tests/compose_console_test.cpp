// The picture and the transcript of a screen drawn through the console, as a player sees it:
// framed background, coloured text with a kanji, a sprite moved by XOR blits, an overwritten
// double-width half, and a palette change under text.
#include <gtest/gtest.h>

#include <string>

#include "console/compose.h"
#include "console/console.h"
#include "console/font.h"
#include "host/script/headless_host.h"
#include "tests/support/screen_bench.h"

namespace kw58::console {
namespace {

// The channels are ints so that a failed comparison prints numbers and not characters.
struct Pixel {
  int red, green, blue;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// It stands in the same namespace as `Pixel`, where argument-dependent lookup lets the test
// library find it for failure messages.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << '(' << p.red << ", " << p.green << ", " << p.blue << ')';
}

// This is the grey that background colour 15 shows as before a test changes the palette.
constexpr Pixel kGrey{170, 170, 170};
constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kYellowText{255, 255, 0};

class FontsConsolePicture : public ::testing::Test {
 protected:
  // The fill starts one pixel inside the box, so a one-pixel frame in colour 7 stays around the
  // background.
  void SetUp() override {
    console.initScreen();
    console.drawBox(1, 1, 639, 399, 7);
    console.fillBox(2, 2, 638, 398, 15);
  }

  // Composes the whole picture anew on each call, so it reflects the palette and text of that
  // moment. Pixels take three bytes, row after row: (24, 32) starts at (32 * 640 + 24) * 3 =
  // 61512. The point must lie on the screen, as nothing checks it.
  Pixel at(int x, int y) const {
    const RgbImage image = composeRgb(console.screen());
    const std::size_t i = (static_cast<std::size_t>(y) * kScreenWidth + x) * 3;
    return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
  }

  std::string line(int row) const { return kw58::testing::textRowOf(console.screen(), row); }

  // The first set pixel of a glyph, as (x, y) inside its cell.
  static std::pair<int, int> firstInk(std::span<const std::uint8_t> rows, int bytesPerRow) {
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < 8 * bytesPerRow; ++x) {
        // The highest bit of a byte is its leftmost pixel. For x = 10 this reads the row's second
        // byte with mask 0x80 >> 2 = 0x20.
        if (rows[y * bytesPerRow + x / 8] & (0x80 >> (x % 8))) return {x, y};
      }
    }
    // A blank glyph gives negative coordinates, which a caller must rule out before using them as
    // an offset.
    return {-1, -1};
  }

  // Declared before the console because the console is built from it; members are constructed in
  // this order and destroyed in reverse.
  host::HeadlessHost host;
  Console console{host};
};

// Row 3, column 4 puts the first cell at x = 3 * 8 = 24 and y = 2 * 16 = 32. Three double-width
// characters take 48 pixels, so the following space starts at x 72.
TEST_F(FontsConsolePicture, TextInItsColourOverTheFramedBackground) {
  console.setTextColor(6);
  console.locate(3, 4);
  console.printText("\x8f\x8a\x8e\x9d\x8b\xe0 = ", LineEnd::No);  // 所持金 =
  console.printUsing("########", 5000.0f, LineEnd::No);

  EXPECT_EQ(line(3), "   \xe6\x89\x80\xe6\x8c\x81\xe9\x87\x91 =     5000" + std::string(60, ' '));
  const auto [gx, gy] = firstInk(doubleGlyph(0x3D6A), 2);  // 所
  // Stops here for a blank glyph, since the offsets below would otherwise point outside the cell.
  ASSERT_GE(gx, 0);
  EXPECT_EQ(at(24 + gx, 32 + gy), kYellowText) << "glyph pixel of 所";
  EXPECT_EQ(at(24, 32), kGrey) << "top-left pixel of 所 is background";
  EXPECT_EQ(at(72 + 3, 32 + 8), kGrey) << "the space after 所持金";
  EXPECT_EQ(at(1, 1), (Pixel{255, 255, 255})) << "frame";
}

TEST_F(FontsConsolePicture, PaletteChangeRecoloursTheBackgroundButNotTheText) {
  console.setTextColor(7);
  console.locate(10, 1);
  console.printText("A", LineEnd::No);
  const auto [gx, gy] = firstInk(singleGlyph('A'), 1);
  console.setPalette(15, 0);
  EXPECT_EQ(at(300, 300), kBlack);
  EXPECT_EQ(at(gx, 144 + gy), (Pixel{255, 255, 255}));
  console.setPalette(15, 0x7A3);
  // Each hex digit is one channel scaled by 17, so 0 to 15 becomes 0 to 255: 7, 10 and 3 give 119,
  // 170 and 51.
  EXPECT_EQ(at(300, 300), (Pixel{7 * 17, 10 * 17, 3 * 17}));
}

TEST_F(FontsConsolePicture, SpriteXorBlittedOntoTheBackgroundAndTakenAway) {
  // A 24 x 24 picture plotted on black, captured, then shown on the grey background.
  console.fillBox(100, 200, 123, 223, 0);
  for (int j = 0; j < 24; ++j) {
    // Makes squares of 6 pixels. Along the top row the index is 0, 1, 2 and 3 at offsets 0, 6, 12
    // and 18, the points sampled below.
    for (int i = 0; i < 24; ++i) console.plot(100 + i, 200 + j, (i / 6 + j / 6) % 4);
  }
  const CapturedBlock block = console.captureBlock(100, 200, 123, 223);
  console.xorBlit(300, 200, block);
  EXPECT_EQ(at(300, 200), kGrey) << "index 0 leaves 15";
  EXPECT_EQ(at(306, 200), (Pixel{170, 170, 0})) << "15 XOR 1 = 14 dark yellow";
  EXPECT_EQ(at(312, 200), (Pixel{170, 0, 170})) << "15 XOR 2 = 13 dark magenta";
  EXPECT_EQ(at(318, 200), (Pixel{170, 0, 0})) << "15 XOR 3 = 12 dark red";
  EXPECT_EQ(at(106, 200), (Pixel{0, 0, 255})) << "the original on black shows index 1";
  // XOR with the same block undoes itself: 15 XOR 3 = 12, and 12 XOR 3 = 15 again.
  console.xorBlit(300, 200, block);
  EXPECT_EQ(at(318, 200), kGrey) << "the second blit takes it away";
}

// The two kanji fill columns 4 to 7 and "BC" covers 5 and 6. That leaves half a character in
// column 4, at x 24, and in column 7, at x 48.
TEST_F(FontsConsolePicture, OverwrittenHalvesOfKanjiShowNothing) {
  console.setTextColor(2);
  console.locate(5, 4);
  console.printText("\x98\x67\x98\x67", LineEnd::No);  // 枠枠
  console.locate(5, 5);
  console.printText("BC", LineEnd::No);  // the first 枠 loses its trail, the second its lead
  EXPECT_EQ(line(5), "    BC " + std::string(73, ' '));
  // Composed once for the 256 pixels read below; `at` would compose the picture again for each of
  // them.
  const RgbImage image = composeRgb(console.screen());
  for (const int x0 : {24, 48}) {
    SCOPED_TRACE("cell at x " + std::to_string(x0));
    int inked = 0;
    for (int x = x0; x < x0 + kCellWidth; ++x) {
      for (int y = 64; y < 80; ++y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kScreenWidth + x) * 3;
        // Counts every pixel that is not background, so a leftover half in whatever colour is
        // noticed.
        inked += Pixel{image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]} == kGrey ? 0 : 1;
      }
    }
    EXPECT_EQ(inked, 0);
  }
}

}  // namespace
}  // namespace kw58::console
