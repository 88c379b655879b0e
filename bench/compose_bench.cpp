// Composing the whole picture, as the window host does for every presented frame: graphics in
// all sixteen colours and every text cell filled, single and double width mixed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "console/compose.h"
#include "console/screen_model.h"

namespace {

using namespace kw58::console;

std::unique_ptr<ScreenModel> makeBusyScreen() {
  auto screen = std::make_unique<ScreenModel>();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      screen->pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>((x / 5 + y / 3) & 0xF);
    }
  }
  // Each row: a kanji pair and three single-width characters, repeated across the 80 columns.
  // clang-format off
  const std::uint8_t kPattern[] = {
      0x98, 0x67,  // 枠
      'A', 0xBD, '5',  // A, ｽ, 5
  };
  // clang-format on
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const int k = column % 5;
      TextCell& cell = screen->cells[row * kTextColumns + column];
      cell.byte = kPattern[k];
      cell.colour = static_cast<std::uint8_t>((row + column) % 8);
      cell.kind = k == 0 ? CellKind::Lead : k == 1 ? CellKind::Trail : CellKind::Single;
    }
  }
  return screen;
}

void BM_ComposeXrgb(benchmark::State& state) {
  const auto screen = makeBusyScreen();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (auto _ : state) {
    composeXrgb(*screen, pixels.data(), kScreenWidth);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeXrgb)->Unit(benchmark::kMicrosecond);

void BM_ComposeRgbIntoBuffer(benchmark::State& state) {
  const auto screen = makeBusyScreen();
  std::vector<std::uint8_t> rgb(kRgbImageBytes);
  for (auto _ : state) {
    composeRgb(*screen, rgb);
    benchmark::DoNotOptimize(rgb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeRgbIntoBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
