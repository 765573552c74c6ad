#include "host/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

AudioMixer::AudioMixer() {
  // Room enough that the audio thread does not allocate in normal play.
  for (auto* v : {&submitted_, &incoming_}) v->reserve(64);
  playing_.reserve(64);
  next_.reserve(64);
}

void AudioMixer::Submit(std::vector<VoiceState> voices) {
  std::lock_guard lock(mutex_);
  submitted_.swap(voices);
  fresh_ = true;
}

void AudioMixer::TakeSubmitted() {
  {
    std::lock_guard lock(mutex_);
    if (!fresh_) return;
    incoming_.swap(submitted_);
    fresh_ = false;
  }
  next_.clear();
  for (VoiceState& v : incoming_) {
    auto same = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) {
      return p.voice.source == v.source && p.voice.playCount == v.playCount && p.voice.clip == v.clip;
    });
    const double position = same != playing_.end() ? same->position : double(v.startTime) * AudioClip::kSampleRate;
    next_.push_back({std::move(v), position});
  }
  playing_.swap(next_);
  // Old clip references go here, on the audio thread; the clip library keeps every clip alive anyway.
  next_.clear();
}

void AudioMixer::Mix(float* stereo, int frames) {
  TakeSubmitted();
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  for (Playing& p : playing_) {
    if (p.voice.paused || !p.voice.clip) continue;
    const std::vector<float>& s = p.voice.clip->samples;
    const auto n = static_cast<double>(s.size());
    for (int i = 0; i < frames && n > 0; ++i) {
      if (p.position >= n) {
        if (!p.voice.loop) break;
        p.position = std::fmod(p.position, n);
      }
      const float v = s[static_cast<std::size_t>(p.position)] * p.voice.volume;
      stereo[2 * i] += v;
      stereo[2 * i + 1] += v;
      p.position += 1;
    }
  }
  // A soft ceiling keeps many voices at once from clipping harshly.
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::tanh(stereo[i]);
}
