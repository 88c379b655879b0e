// The graphics layer: boxes, single pixels, capture and the XOR blit that moves sprites.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/limits.h"

namespace kw58::console {

namespace {

// Graphics colours keep only their low four bits.
constexpr int kColourMask = 0x0F;

// Fills a run of pixels and says whether any of them changed: boxes drawn again on every pass of
// a key loop must not count as changes.
bool paintRun(std::uint8_t* run, int length, std::uint8_t index) {
  std::uint8_t* const end = run + length;
  std::uint8_t* const first = std::find_if(run, end, [&](std::uint8_t p) { return p != index; });
  if (first == end) return false;
  std::fill(first, end, index);
  return true;
}

struct Span {
  int low;
  int high;
};

Span ordered(int a, int b) {
  return a <= b ? Span{a, b} : Span{b, a};
}

void checkCorners(std::string_view operation, Coord x1, Coord y1, Coord x2, Coord y2) {
  checkX(operation, x1.value());
  checkY(operation, y1.value());
  checkX(operation, x2.value());
  checkY(operation, y2.value());
}

// Eight pixels per step: a sprite row of 24 is three words. The mask keeps every result a
// valid index even for a hand-made block with stray high bits.
void xorRow(std::uint8_t* target, const std::uint8_t* source, int width) {
  constexpr std::uint64_t kWordMask = 0x0F0F0F0F0F0F0F0Full;
  constexpr int kWord = sizeof(std::uint64_t);
  int i = 0;
  for (; i + kWord <= width; i += kWord) {
    std::uint64_t screenWord = 0;
    std::uint64_t blockWord = 0;
    std::memcpy(&screenWord, target + i, kWord);
    std::memcpy(&blockWord, source + i, kWord);
    screenWord = (screenWord ^ blockWord) & kWordMask;
    std::memcpy(target + i, &screenWord, kWord);
  }
  for (; i < width; ++i) {
    target[i] = static_cast<std::uint8_t>((target[i] ^ source[i]) & kColourMask);
  }
}

std::string blockSize(const CapturedBlock& block) {
  return std::to_string(block.width) + "x" + std::to_string(block.height);
}

}  // namespace

void Console::plot(Coord x, Coord y, int colour) {
  checkX("plot", x.value());
  checkY("plot", y.value());
  std::uint8_t& pixel =
      screen_.pixels[static_cast<std::size_t>(y.value() * kScreenWidth + x.value())];
  const auto index = static_cast<std::uint8_t>(colour & kColourMask);
  if (pixel == index) return;
  pixel = index;
  touch();
}

void Console::fillBox(Coord x1, Coord y1, Coord x2, Coord y2, int colour) {
  checkCorners("fillBox", x1, y1, x2, y2);
  const Span xs = ordered(x1.value(), x2.value());
  const Span ys = ordered(y1.value(), y2.value());
  const auto index = static_cast<std::uint8_t>(colour & kColourMask);
  std::uint8_t* const pixels = screen_.pixels.data();
  bool changed = false;
  for (int y = ys.low; y <= ys.high; ++y) {
    changed |= paintRun(pixels + y * kScreenWidth + xs.low, xs.high - xs.low + 1, index);
  }
  if (changed) touch();
}

void Console::drawBox(Coord x1, Coord y1, Coord x2, Coord y2, int colour) {
  checkCorners("drawBox", x1, y1, x2, y2);
  const Span xs = ordered(x1.value(), x2.value());
  const Span ys = ordered(y1.value(), y2.value());
  const auto index = static_cast<std::uint8_t>(colour & kColourMask);
  std::uint8_t* const pixels = screen_.pixels.data();
  const int width = xs.high - xs.low + 1;
  bool changed = paintRun(pixels + ys.low * kScreenWidth + xs.low, width, index);
  changed |= paintRun(pixels + ys.high * kScreenWidth + xs.low, width, index);
  for (int y = ys.low; y <= ys.high; ++y) {
    changed |= paintRun(pixels + y * kScreenWidth + xs.low, 1, index);
    changed |= paintRun(pixels + y * kScreenWidth + xs.high, 1, index);
  }
  if (changed) touch();
}

CapturedBlock Console::captureBlock(Coord x1, Coord y1, Coord x2, Coord y2) {
  checkCorners("captureBlock", x1, y1, x2, y2);
  const Span xs = ordered(x1.value(), x2.value());
  const Span ys = ordered(y1.value(), y2.value());
  CapturedBlock block;
  block.width = xs.high - xs.low + 1;
  block.height = ys.high - ys.low + 1;
  block.pixels.resize(static_cast<std::size_t>(block.width * block.height));
  auto out = block.pixels.begin();
  for (int y = ys.low; y <= ys.high; ++y) {
    const std::uint8_t* const row = screen_.pixels.data() + y * kScreenWidth;
    out = std::copy(row + xs.low, row + xs.high + 1, out);
  }
  return block;
}

void Console::xorBlit(Coord x, Coord y, const CapturedBlock& block) {
  // An empty block (never captured since the game state was emptied) draws nothing; the game
  // can pass one and goes on.
  if (block.empty()) return;
  checkX("xorBlit", x.value());
  checkY("xorBlit", y.value());
  const std::size_t expected = static_cast<std::size_t>(block.width) * block.height;
  if (block.width < 0 || block.height < 0 || block.pixels.size() != expected) [[unlikely]] {
    fail("xorBlit",
         "block " + blockSize(block) + " holds " + std::to_string(block.pixels.size()) + " pixels");
  }
  const std::int64_t right = std::int64_t{x.value()} + block.width - 1;
  const std::int64_t bottom = std::int64_t{y.value()} + block.height - 1;
  if (right >= kScreenWidth) [[unlikely]] {
    fail("xorBlit", "block " + blockSize(block) + " at x " + std::to_string(x.value()) +
                        " reaches x " + std::to_string(right) + " outside 0..639");
  }
  if (bottom >= kScreenHeight) [[unlikely]] {
    fail("xorBlit", "block " + blockSize(block) + " at y " + std::to_string(y.value()) +
                        " reaches y " + std::to_string(bottom) + " outside 0..399");
  }
  // A block of black pixels XORs to no change at all.
  const bool changes = std::any_of(block.pixels.begin(), block.pixels.end(),
                                   [](std::uint8_t p) { return (p & kColourMask) != 0; });
  if (!changes) return;
  const std::uint8_t* source = block.pixels.data();
  std::uint8_t* target = screen_.pixels.data() + y.value() * kScreenWidth + x.value();
  for (int j = 0; j < block.height; ++j) {
    xorRow(target, source, block.width);
    source += block.width;
    target += kScreenWidth;
  }
  touch();
}

}  // namespace kw58::console
