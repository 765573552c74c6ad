#pragma once
// Plays the engine's sound into a WAV file instead of a device: after each frame it mixes that frame's share
// of samples through the same mixer the device uses, so the file holds what a listener would have heard.
#include <string>
#include <vector>

#include "host/audio/AudioMixer.h"
#include "host/audio/WavWriter.h"

class AudioCapture {
 public:
  // False with the reason when the file cannot be made.
  bool Open(const std::string& path, std::string& error);
  // The sound of a frame that lasted `seconds` of real time.
  void Frame(const AudioWorld& world, float seconds);
  bool Close(std::string& error) { return wav_.Close(error); }
  double seconds() const;

 private:
  AudioMixer mixer_;
  WavWriter wav_;
  std::vector<VoiceState> voices_;
  std::vector<float> buffer_;
  double owed_ = 0;  // samples of time not yet mixed (frames rarely last a whole number of samples)
};
