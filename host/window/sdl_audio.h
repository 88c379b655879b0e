// The beep for a refused entry key: a short square-wave tone. The audio device is opened on
// the first beep, so a player who never hears one pays nothing for it at start-up, and a
// machine without sound simply stays silent.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace kw58::host {

inline constexpr int kBeepSampleRate = 48000;
inline constexpr int kBeepFrequency = 2000;
inline constexpr int kBeepMilliseconds = 100;

// One beep as signed 16-bit mono samples at kBeepSampleRate.
std::vector<std::int16_t> beepSamples();

// Runs its argument with the process's standard error pointed away: sound libraries report a
// missing sound card there at length, and for the game that only means no beep. It changes a
// file descriptor of the whole process, so the window's entry function supplies it; an empty one
// leaves standard error as it is.
using QuietCall = std::function<void(const std::function<void()>&)>;

class Beeper {
 public:
  explicit Beeper(QuietCall quietly = {}) : quietly_(std::move(quietly)) {}
  ~Beeper();
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;

  void beep();

 private:
  bool open();

  bool openDevice();

  QuietCall quietly_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  std::vector<std::int16_t> samples_;
};

}  // namespace kw58::host
