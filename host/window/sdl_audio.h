// The beep for a refused entry key: a short square-wave tone. The audio device is opened on
// the first beep, so a player who never hears one pays nothing for it at start-up, and a
// machine without sound simply stays silent.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kw58::host {

inline constexpr int kBeepSampleRate = 48000;
inline constexpr int kBeepFrequency = 2000;
inline constexpr int kBeepMilliseconds = 100;

// One beep as signed 16-bit mono samples at kBeepSampleRate.
std::vector<std::int16_t> beepSamples();

class Beeper {
 public:
  Beeper() = default;
  ~Beeper();
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;

  void beep();

 private:
  bool open();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  std::vector<std::int16_t> samples_;
};

}  // namespace kw58::host
