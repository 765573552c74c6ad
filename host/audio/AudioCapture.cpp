/*
 * Submits the world's voices to its own mixer each frame, then writes the whole samples that have
 * come due.
 */
#include "host/audio/AudioCapture.h"

bool AudioCapture::Open(const std::string& path, std::string& error) {
  return wav_.Open(path, AudioClip::kSampleRate, error);
}

void AudioCapture::Frame(const AudioWorld& world, float seconds) {
  world.Snapshot(voices_);
  mixer_.Submit(voices_);
  owed_ += double(seconds) * AudioClip::kSampleRate;
  const int frames = static_cast<int>(owed_);
  if (frames <= 0) return;
  // The fraction carries over: at 60 frames a second each owes about 367.5 samples.
  owed_ -= frames;
  buffer_.resize(static_cast<std::size_t>(frames) * 2);
  mixer_.Mix(buffer_.data(), frames);
  wav_.Append(buffer_.data(), frames);
}

double AudioCapture::seconds() const { return double(wav_.frames()) / AudioClip::kSampleRate; }
