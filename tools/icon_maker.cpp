// Build-time generator of the desktop icons: slime NO.8's standing frame, the one the title
// screen walks to and fro, in the game's own default colours and enlarged by nearest neighbour,
// so the desktop shows the same pixels as the game.
//
//   kw58_icon_maker <out dir> <size | scalable>...
//
// writes <out dir>/<size>x<size>/kw58.png for each size, the layout of the hicolor icon theme;
// "scalable" writes <out dir>/scalable/kw58.svg, the same pixels as squares of a vector picture.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "roster/sprites.h"

namespace {

using kw58::roster::kFrameSize;

constexpr int kIconFrame = kw58::roster::frameAOf(8);
constexpr int kSmallestIcon = 16;
constexpr int kLargestIcon = 1024;
constexpr int kLevelToByte = 17;  // level 0..15 to 0..255, as the snapshots do
constexpr std::uint8_t kOpaque = 255;
constexpr int kSmallIconMargin = 1;
// Up to this margin a slime drawn pixel for pixel (22 and 24 px) beats an uneven enlargement.
constexpr int kLargestPlainMargin = 2;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The frame in colours, with the black around the slime made transparent. Black enclosed by
// the slime (its eyes) stays black: only black reachable from the frame's edge is background.
std::vector<Rgba> framePixels() {
  const kw58::roster::SpriteFrame& frame = kw58::roster::kSpriteTable.at(kIconFrame);
  std::vector<bool> outside(kFrameSize * kFrameSize, false);
  std::vector<int> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= kFrameSize || y >= kFrameSize) return;
    const int at = y * kFrameSize + x;
    if (outside[at] || frame[y][x] != 0) return;
    outside[at] = true;
    todo.push_back(at);
  };
  for (int i = 0; i < kFrameSize; ++i) {
    visit(i, 0);
    visit(i, kFrameSize - 1);
    visit(0, i);
    visit(kFrameSize - 1, i);
  }
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    const int x = at % kFrameSize;
    const int y = at / kFrameSize;
    visit(x - 1, y);
    visit(x + 1, y);
    visit(x, y - 1);
    visit(x, y + 1);
  }

  std::vector<Rgba> pixels(kFrameSize * kFrameSize);
  for (int y = 0; y < kFrameSize; ++y) {
    for (int x = 0; x < kFrameSize; ++x) {
      const int at = y * kFrameSize + x;
      if (outside[at]) continue;
      const kw58::console::PaletteValue value = kw58::console::kDefaultPalette.at(frame[y][x]);
      pixels[at] = {static_cast<std::uint8_t>((value >> 8 & 0xF) * kLevelToByte),
                    static_cast<std::uint8_t>((value >> 4 & 0xF) * kLevelToByte),
                    static_cast<std::uint8_t>((value & 0xF) * kLevelToByte), kOpaque};
    }
  }
  return pixels;
}

struct Bounds {
  int left = kFrameSize, top = kFrameSize, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Bounds visibleBounds(const std::vector<Rgba>& pixels) {
  Bounds bounds;
  for (int y = 0; y < kFrameSize; ++y) {
    for (int x = 0; x < kFrameSize; ++x) {
      if (pixels[y * kFrameSize + x].a == 0) continue;
      bounds.left = std::min(bounds.left, x);
      bounds.right = std::max(bounds.right, x);
      bounds.top = std::min(bounds.top, y);
      bounds.bottom = std::max(bounds.bottom, y);
    }
  }
  if (bounds.right < 0) throw std::runtime_error("the icon frame has no visible pixel");
  return bounds;
}

// The slime cropped to its visible pixels and enlarged by the largest whole factor that fits,
// centred, so every frame pixel becomes a square block of icon pixels. Where not even a factor
// of 2 fits (32 px from a 20-pixel slime), the factor is fractional, still by nearest neighbour,
// with a one-pixel margin: 1.5 there, so rows and columns alternate single and double, which
// reads better on a panel than a tiny slime at factor 1 in a wide margin; but a slime at
// factor 1 in a margin of 1 or 2 (22 and 24 px) is the artwork itself. At 16 px, smaller than
// the slime, some of its rows and columns are left out.
std::vector<Rgba> iconPixels(const std::vector<Rgba>& pixels, int size) {
  const Bounds bounds = visibleBounds(pixels);
  const int side = std::max(bounds.width(), bounds.height());
  const int wholeScale = size / side;
  const bool whole = wholeScale >= 2 || (wholeScale == 1 && size - side <= 2 * kLargestPlainMargin);
  const int drawn = whole ? wholeScale * side : size - 2 * kSmallIconMargin;
  const int offset = (size - drawn) / 2;
  const int padLeft = (side - bounds.width()) / 2;
  const int padTop = (side - bounds.height()) / 2;
  std::vector<Rgba> icon(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < drawn; ++y) {
    for (int x = 0; x < drawn; ++x) {
      const int sx = x * side / drawn - padLeft;
      const int sy = y * side / drawn - padTop;
      if (sx < 0 || sy < 0 || sx >= bounds.width() || sy >= bounds.height()) continue;
      icon[static_cast<std::size_t>(y + offset) * size + x + offset] =
          pixels[(bounds.top + sy) * kFrameSize + bounds.left + sx];
    }
  }
  return icon;
}

void writePng(const std::filesystem::path& path, const std::vector<Rgba>& icon, int size) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(size);
  png.height = static_cast<png_uint_32>(size);
  png.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&png, path.c_str(), 0, icon.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
  }
}

bool samePixel(const Rgba& a, const Rgba& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::string hexColour(const Rgba& colour) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.r, colour.g, colour.b}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

// The visible pixels as squares of a vector picture (a run of one colour along a row as one
// rectangle), on a square canvas with the slime centred; drawn with crisp edges at any size.
void writeSvg(const std::filesystem::path& path, const std::vector<Rgba>& pixels) {
  const Bounds bounds = visibleBounds(pixels);
  const int side = std::max(bounds.width(), bounds.height()) + 2 * kSmallIconMargin;
  const int left = bounds.left - (side - bounds.width()) / 2;
  const int top = bounds.top - (side - bounds.height()) / 2;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
       << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = bounds.top; y <= bounds.bottom; ++y) {
    for (int x = bounds.left; x <= bounds.right;) {
      const Rgba& colour = pixels[y * kFrameSize + x];
      int end = x + 1;
      while (end <= bounds.right && samePixel(pixels[y * kFrameSize + end], colour)) {
        ++end;
      }
      if (colour.a != 0) {
        file << "  <rect x=\"" << x - left << "\" y=\"" << y - top << "\" width=\"" << end - x
             << "\" height=\"1\" fill=\"" << hexColour(colour) << "\"/>\n";
      }
      x = end;
    }
  }
  file << "</svg>\n";
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

int parseSize(const std::string& text) {
  std::size_t used = 0;
  int size = 0;
  try {
    size = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || size < kSmallestIcon || size > kLargestIcon) {
    throw std::runtime_error("icon size must be a whole number from 16 to 1024, not '" + text +
                             "'");
  }
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kw58_icon_maker <out dir> <size>...\n";
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    const std::vector<Rgba> pixels = framePixels();
    for (int i = 2; i < argc; ++i) {
      if (std::string(argv[i]) == "scalable") {
        std::filesystem::create_directories(outDir / "scalable");
        writeSvg(outDir / "scalable" / "kw58.svg", pixels);
        continue;
      }
      const int size = parseSize(argv[i]);
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      std::filesystem::create_directories(outDir / name);
      writePng(outDir / name / "kw58.png", iconPixels(pixels, size), size);
    }
  } catch (const std::exception& error) {
    std::cerr << "kw58_icon_maker: " << error.what() << "\n";
    return 1;
  }
  return EXIT_SUCCESS;
}
