// The desktop icons drawn at build time: slime NO.8 as the title screen shows it, as large as
// whole-number blocks allow, sharp (no blended colours), on a transparent background with its
// black eyes kept.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The four bytes lie in the order of PNG_FORMAT_RGBA, which lets readIcon decode straight into a
// vector of these. Changing the order or the type of the fields breaks that.
struct Rgba {
  std::uint8_t r, g, b, a;
  // Equality and ordering both come from this one tuple, so they cannot disagree; std::set needs
  // the ordering.
  auto key() const { return std::make_tuple(r, g, b, a); }
  bool operator==(const Rgba& other) const { return key() == other.key(); }
  bool operator<(const Rgba& other) const { return key() < other.key(); }
};

// GoogleTest prints colours through this when a check fails. The int casts keep the bytes from
// being printed as characters.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
             << ")";
}

// Clear and black differ only in alpha, so it is the alpha that tells a kept black eye from a hole
// in the slime.
constexpr Rgba kClear = {0, 0, 0, 0};
constexpr Rgba kBlack = {0, 0, 0, 255};
constexpr Rgba kGrey = {119, 119, 119, 255};  // palette 8, 0x777
constexpr Rgba kRed = {255, 0, 0, 255};
constexpr Rgba kYellow = {255, 255, 0, 255};

// Pixels are stored row by row from the top. A default Icon is 0 x 0, which is what readIcon
// returns when the file cannot be opened.
struct Icon {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  // The cast widens the product before x is added. Only the total index is checked, so an x beyond
  // the width reads from a later row instead of throwing.
  Rgba at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// Failures are recorded without ending the test, as a function returning a value cannot use
// ASSERT. An unreadable file gives an empty icon, which fails the caller's size check; a failed
// decode gives an all-clear one of the right size.
Icon readIcon(int size) {
  const std::string path = std::string(KW58_ICON_DIR) + "/" + std::to_string(size) + "x" +
                           std::to_string(size) + "/kw58.png";
  png_image png;
  // libpng's simplified interface requires a zeroed structure with its version set before reading
  // begins.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  Icon icon;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    ADD_FAILURE() << "cannot read " << path << ": " << png.message;
    return icon;
  }
  // Set between the two calls: the first fills in the header, and the second converts the stored
  // pixels to whatever format is asked for here.
  png.format = PNG_FORMAT_RGBA;
  icon.width = static_cast<int>(png.width);
  icon.height = static_cast<int>(png.height);
  icon.pixels.resize(static_cast<std::size_t>(icon.width) * icon.height);
  // The null background asks for no compositing, so alpha comes through, and a stride of 0 means
  // rows packed without gaps, as the vector holds them.
  if (png_image_finish_read(&png, nullptr, icon.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "cannot decode " << path << ": " << png.message;
    icon.pixels.assign(icon.pixels.size(), kClear);
  }
  return icon;
}

// The slime's visible pixels are columns 2..21 and rows 1..20 of its 24 x 24 frame.
constexpr int kLeft = 2;
constexpr int kTop = 1;
constexpr int kSide = 20;

struct Case {
  int size;
  int drawn;  // side of the enlarged slime in the icon
  // This is drawn / 20 where that is whole: 40 / 20 = 2 for the 48 px icon, but 30 / 20 = 1.5 for
  // the 32 px one, hence 0.
  int block;  // whole-number block side, 0 where the factor is fractional
};

// clang-format off
const std::vector<Case> kCases = {
    {16,  14,  0},
    {22,  20,  1},
    {24,  20,  1},
    {32,  30,  0},
    {48,  40,  2},
    {64,  60,  3},
    {128, 120, 6},
    {256, 240, 12},
};
// clang-format on

// The icon pixel at the middle of frame pixel (frameX, frameY).
std::pair<int, int> iconPoint(const Case& c, int frameX, int frameY) {
  // Adding 0.5 aims at the middle of the enlarged pixel, away from its edges, and makes the
  // division fractional. In the 64 px icon the offset is 2, so frame column 9 maps to 2 + int(7.5
  // * 60 / 20) = 24.
  const int offset = (c.size - c.drawn) / 2;
  auto map = [&](int frame, int first) {
    return offset + static_cast<int>((frame - first + 0.5) * c.drawn / kSide);
  };
  return {map(frameX, kLeft), map(frameY, kTop)};
}

TEST(DocsIcon, ShowsSlimeEightByItsColours) {
  struct Point {
    const char* what;
    int frameX, frameY;
    Rgba colour;
  };
  // clang-format off
  const std::vector<Point> points = {
      {"left eye",                  9, 12, kBlack},
      {"right eye",                14, 12, kBlack},
      {"body",                     10, 19, kGrey},
      {"mouth",                    10, 17, kRed},
      {"flower on the head",        7,  2, kYellow},
      {"stalk",                    11,  5, kGrey},
      {"beside the stalk",          5,  5, kClear},
      {"between the flowers",      10,  2, kClear},
      {"left of the body's base",   2, 20, kClear},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const Icon icon = readIcon(c.size);
    // The size must be settled before any pixel is looked up, because the points are computed from
    // c.size.
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    // Smaller than the slime, the icon leaves out some of its rows and columns.
    if (c.drawn < kSide) continue;
    for (const Point& p : points) {
      const auto [x, y] = iconPoint(c, p.frameX, p.frameY);
      EXPECT_EQ(icon.at(x, y), p.colour)
          << c.size << " px icon, " << p.what << " at " << x << ", " << y;
    }
    EXPECT_EQ(icon.at(0, 0), kClear) << c.size << " px icon, top-left corner";
    EXPECT_EQ(icon.at(c.size - 1, c.size - 1), kClear) << c.size << " px icon, far corner";
  }
}

TEST(DocsIcon, SharpAndCentred) {
  const std::set<Rgba> kArtColours = {kClear, kBlack, kGrey, kRed, kYellow};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.size) + " px icon");
    const Icon icon = readIcon(c.size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(c.size) * c.size);
    std::set<Rgba> seen(icon.pixels.begin(), icon.pixels.end());
    // Comparing whole sets fails both on an extra colour and on a missing one. It holds for the
    // fractional sizes too, so enlarging must pick pixels and not average them.
    EXPECT_EQ(seen, kArtColours) << "a blended colour, or a colour of the artwork missing";

    // The margin around the slime is clear, equal on all four sides.
    const int offset = (c.size - c.drawn) / 2;
    // The bounds start inside out, so the first visible pixel sets all four; an icon with none
    // keeps them and fails below.
    int leftmost = c.size, rightmost = -1, topmost = c.size, bottommost = -1;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        if (icon.at(x, y).a == 0) continue;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        topmost = std::min(topmost, y);
        bottommost = std::max(bottommost, y);
      }
    }
    EXPECT_EQ(leftmost, offset);
    EXPECT_EQ(topmost, offset);
    // For the 48 px icon, offset 4 and 40 drawn pixels give 4 to 43, leaving four clear pixels on
    // the far side as well.
    EXPECT_EQ(rightmost, offset + c.drawn - 1);
    EXPECT_EQ(bottommost, offset + c.drawn - 1);

    // A fractional factor gives blocks of unequal size, so there is no fixed grid to check.
    if (c.block == 0) continue;
    int broken = 0;
    for (int y = offset; y < offset + c.drawn; ++y) {
      for (int x = offset; x < offset + c.drawn; ++x) {
        // Integer division rounds down to the block's first pixel: with offset 4 and block 2, x =
        // 9 gives 4 + 5 / 2 * 2 = 8.
        const int blockX = offset + (x - offset) / c.block * c.block;
        const int blockY = offset + (y - offset) / c.block * c.block;
        if (!(icon.at(x, y) == icon.at(blockX, blockY))) ++broken;
      }
    }
    EXPECT_EQ(broken, 0) << "pixels that differ from their " << c.block << " x " << c.block
                         << " block";
  }
}

// The scalable icon is the same artwork: each of its unit squares has the colour of the matching
// block of the 256 px icon, and the one-square margin around the slime is clear.
TEST(DocsIcon, TheScalableIconIsTheArtworkSquareBySquare) {
  std::ifstream file(std::string(KW58_ICON_DIR) + "/scalable/kw58.svg");
  ASSERT_TRUE(file) << "no scalable icon";
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, std::regex(R"re(viewBox="0 0 (\d+) (\d+)")re")));
  const int side = std::stoi(match[1]);
  ASSERT_EQ(side, kSide + 2);
  ASSERT_EQ(std::stoi(match[2]), side);
  // Squares start clear, so one that no rectangle covers counts as background.
  std::vector<Rgba> squares(static_cast<std::size_t>(side) * side, kClear);
  // Only rectangles one unit high, with the attributes in this order and lower-case hex, are seen.
  // Others are passed over and their squares stay clear, which the comparison below then shows.
  const std::regex rect(
      R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>)re");
  int rects = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), rect); it != std::sregex_iterator();
       ++it, ++rects) {
    const int x = std::stoi((*it)[1]);
    const int y = std::stoi((*it)[2]);
    const int width = std::stoi((*it)[3]);
    const unsigned long rgb = std::stoul((*it)[4], nullptr, 16);
    const Rgba colour{static_cast<std::uint8_t>(rgb >> 16),
                      static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
                      static_cast<std::uint8_t>(rgb & 0xFF), 255};
    // Checked before writing, since a run past the right edge would spill into the next row or off
    // the end of the vector.
    ASSERT_LE(x + width, side);
    ASSERT_LT(y, side);
    for (int i = x; i < x + width; ++i) squares[static_cast<std::size_t>(y) * side + i] = colour;
  }
  EXPECT_GT(rects, kSide) << "fewer rectangles than rows of the slime";
  const Icon large = readIcon(256);
  const Case& largest = kCases.back();
  // iconPoint scales by this entry, so it must describe the same icon that was read above.
  ASSERT_EQ(largest.size, 256);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Rgba square = squares[static_cast<std::size_t>(y) * side + x];
      const bool margin = x == 0 || y == 0 || x == side - 1 || y == side - 1;
      if (margin) {
        EXPECT_EQ(square, kClear) << "margin square " << x << ", " << y;
        continue;
      }
      // Square 1 is the slime's first column and row, after the margin: square (1, 1) is frame
      // pixel (2, 1), which lands on icon pixel 8 + int(0.5 * 12) = 14 in both directions.
      const auto [px, py] = iconPoint(largest, x - 1 + kLeft, y - 1 + kTop);
      EXPECT_EQ(square, large.at(px, py)) << "square " << x << ", " << y;
    }
  }
}

}  // namespace
