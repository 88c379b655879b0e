#include "host/window/sdl_audio.h"

#include <utility>

namespace kw58::host {

namespace {

// A quarter of full scale: clearly audible without being harsh.
constexpr std::int16_t kBeepAmplitude = 8192;

}  // namespace

std::vector<std::int16_t> beepSamples() {
  constexpr int kCount = kBeepSampleRate * kBeepMilliseconds / 1000;
  constexpr int kHalfPeriod = kBeepSampleRate / kBeepFrequency / 2;
  std::vector<std::int16_t> samples(kCount);
  for (int i = 0; i < kCount; ++i) {
    samples[static_cast<std::size_t>(i)] =
        (i / kHalfPeriod) % 2 == 0 ? kBeepAmplitude : static_cast<std::int16_t>(-kBeepAmplitude);
  }
  return samples;
}

Beeper::~Beeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  bool opened = false;
  const auto openIt = [&] { opened = openDevice(); };
  if (quietly_) {
    quietly_(openIt);
  } else {
    openIt();
  }
  return opened;
}

bool Beeper::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kBeepSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  // No callback: samples are queued, and the device plays silence when the queue runs dry.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) return false;
  samples_ = beepSamples();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Beeper::beep() {
  if (!open()) return;
  // A beep while one still sounds starts it again rather than lining them up.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples_.data(),
                 static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
}

}  // namespace kw58::host
