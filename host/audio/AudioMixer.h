#pragma once
// Mixes the playing voices into stereo samples. The main thread hands over each frame's voices with Submit;
// the audio device's thread pulls samples with Mix. Only the hand-off is locked, briefly.
#include <mutex>
#include <vector>

#include "host/audio/AudioWorld.h"

class AudioMixer {
 public:
  AudioMixer();
  // Main thread: the voices that should sound from now on.
  void Submit(std::vector<VoiceState> voices);
  // Audio thread: fills frames x 2 interleaved samples.
  void Mix(float* stereo, int frames);

 private:
  struct Playing {
    VoiceState voice;
    double position = 0;  // in samples
  };
  void TakeSubmitted();

  std::mutex mutex_;
  std::vector<VoiceState> submitted_;
  bool fresh_ = false;
  std::vector<VoiceState> incoming_;
  std::vector<Playing> playing_, next_;
};
