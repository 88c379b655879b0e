// The console's hot paths: single pixels (a new game plots every sprite frame pixel by pixel),
// the 24 x 24 XOR blit that moves every runner, and a full row of text.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "host/script/headless_host.h"

namespace {

using kw58::console::CapturedBlock;
using kw58::console::Console;
using kw58::console::LineEnd;

constexpr int kSpriteSide = 24;

void BM_Plot(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  Console console(host);
  console.initScreen();
  int x = 0;
  int y = 0;
  int colour = 0;
  for (auto _ : state) {
    console.plot(x, y, colour);
    x = (x + 1) % kSpriteSide;
    // y moves on only when x has wrapped from 23 to 0, so the plots fill the square row by row.
    // One pass is 576 plots, 36 rounds of the sixteen colours, so each pass puts the same colours
    // in the same places.
    y = x == 0 ? (y + 1) % kSpriteSide : y;
    colour = (colour + 1) & 0x0F;
  }
  benchmark::DoNotOptimize(console.screen().pixels.data());
}
BENCHMARK(BM_Plot);

void BM_PlotSinglePrecision(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  Console console(host);
  console.initScreen();
  float x = 100.5f;
  for (auto _ : state) {
    console.plot(x, 200.0f, 7);
    // Runs from 100.5 to 400.5 and starts again. Steps of 1 keep the fraction at exactly .5, which
    // a float holds without rounding.
    x = x > 400.0f ? 100.5f : x + 1.0f;
  }
  benchmark::DoNotOptimize(console.screen().pixels.data());
}
BENCHMARK(BM_PlotSinglePrecision);

void BM_XorBlit24(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  Console console(host);
  console.initScreen();
  for (int j = 0; j < kSpriteSide; ++j) {
    for (int i = 0; i < kSpriteSide; ++i) console.plot(i, j, (i + j) % 9);
  }
  // The corners are inclusive, hence the side less one: 0 to 23 is 24 pixels.
  const CapturedBlock block = console.captureBlock(0, 0, kSpriteSide - 1, kSpriteSide - 1);
  for (auto _ : state) {
    // XOR undoes itself, so every second blit at this fixed place restores what was there before.
    console.xorBlit(301, 150, block);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_XorBlit24);

void BM_PrintTextFullRow(benchmark::State& state) {
  kw58::host::HeadlessHost host;
  Console console(host);
  console.initScreen();
  console.setScrollWindow();
  const std::string row(kw58::console::kTextColumns, 'x');
  for (auto _ : state) {
    // Goes back to the start of row 12 before each print, so every iteration fills the same 80
    // columns.
    console.locate(12, 1);
    console.printText(row, LineEnd::No);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrintTextFullRow);

}  // namespace
