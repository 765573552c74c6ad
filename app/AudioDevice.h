#pragma once
// The desktop's sound output: SDL2 pulls samples from the mixer on its own thread; each frame the main
// thread hands the mixer the sources that should sound.
#include <cstdint>
#include <string>
#include <vector>

#include "host/audio/AudioMixer.h"

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // The default output; false with the reason (the game then plays silently).
  bool Open(std::string& error);
  void Feed(const AudioWorld& world);

 private:
  static void Pull(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  AudioMixer mixer_;
  std::vector<VoiceState> voices_;
};
