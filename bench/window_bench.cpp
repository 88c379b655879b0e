// The window host's delays on the real clock, in a real window: each iteration changes the
// picture as a race step does and then takes a 1000-iteration delay (25 ms), which presents
// that picture and pumps events while it sleeps (or, with argument 0, leaves the picture). Reports
// how far the delays miss 25 ms; needs a display (run it under Xvfb, as bench/window_bench.sh
// does).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "console/key_queue.h"
#include "console/screen_model.h"
#include "host/window/pacing.h"
#include "host/window/sdl_host.h"

namespace {

using kw58::console::KeyQueue;
using kw58::console::ScreenModel;
using kw58::host::SdlHost;

constexpr std::int64_t kRaceStepIterations = 1000;

void BM_WindowDelay(benchmark::State& state) {
  // The process as the window's entry function sets it up (window_host.cpp); the host itself
  // reads and keeps no settings file.
  kw58::host::cutTimerSlack();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  kw58::host::preferDirectSurface();
  // Argument 1: the picture changes before every delay, which then presents it; 0: it stands
  // still, so the delays only sleep and pump events.
  const bool moving = state.range(0) != 0;
  {
    SdlHost host(kw58::host::WindowOptions{true, 1, false});
    auto screen = std::make_unique<ScreenModel>();
    KeyQueue keys;
    host.open(*screen);
    const std::chrono::duration<double, std::milli> wanted =
        kw58::host::delayLength(kRaceStepIterations);
    std::vector<double> errors;
    std::size_t step = 0;
    for (auto _ : state) {
      if (moving) {
        // A runner moves: a 24 x 24 square flips, as an XOR blit does.
        const int x = static_cast<int>(step % 600);
        for (int row = 0; row < 24; ++row) {
          for (int column = 0; column < 24; ++column) {
            screen->pixels[static_cast<std::size_t>((100 + row) * 640 + x + column)] ^= 6;
          }
        }
        ++screen->revision;
      }
      ++step;
      const auto start = std::chrono::steady_clock::now();
      host.delay(kRaceStepIterations, *screen, keys);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      state.SetIterationTime(took.count() / 1000.0);
      errors.push_back(std::fabs(took.count() - wanted.count()));
    }
    std::sort(errors.begin(), errors.end());
    double total = 0;
    for (double error : errors) total += error;
    state.counters["mean_error_ms"] = total / static_cast<double>(errors.size());
    // On a busy machine a wake-up now and then comes late; the 99th percentile shows whether
    // that is the rule.
    state.counters["p99_error_ms"] = errors[errors.size() * 99 / 100];
    state.counters["worst_error_ms"] = errors.back();
    state.counters["frames"] = static_cast<double>(host.framesPresented());
  }
  SDL_Quit();
}
BENCHMARK(BM_WindowDelay)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
