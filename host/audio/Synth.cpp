/*
 * Adds notes into one fixed-length buffer, which Smooth can filter and Finish scales and hands
 * over. Notes sum without a limit on the way, so the level is settled only in Finish.
 */
#include "host/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClip.h"

namespace {
constexpr float kTau = 6.28318530718f;
}

Synth::Synth(float seconds) : buffer_(static_cast<std::size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate)) {}

// Equal temperament from note 69 at 440 Hz: 12 notes up doubles it, so 81 gives 880.
float Synth::NoteFrequency(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

void Synth::Play(const Note& n) {
  if (buffer_.empty() || n.duration <= 0) return;
  const float rate = AudioClip::kSampleRate;
  const auto count = static_cast<std::size_t>(n.duration * rate);
  const auto first = static_cast<std::size_t>(std::max(0.0f, n.start) * rate);
  const float slideTo = n.frequencyEnd > 0 ? n.frequencyEnd : n.frequency;
  float phase = 0;
  float low = 0, band = 0;  // the band-pass filter's state
  for (std::size_t i = 0; i < count; ++i) {
    const float t = float(i) / rate, u = float(i) / float(count);
    const float frequency = (n.frequency + (slideTo - n.frequency) * u) * (1 + n.vibrato * std::sin(kTau * 6 * t));
    // Phase is summed in cycles rather than computed from the time, so a slide or vibrato bends
    // the pitch without jumps in the wave.
    phase += frequency / rate;
    phase -= std::floor(phase);
    float v = 0;
    switch (n.wave) {
      case Wave::Sine: v = std::sin(kTau * phase); break;
      case Wave::Square: v = phase < 0.5f ? 0.6f : -0.6f; break;
      case Wave::Saw: v = (phase * 2 - 1) * 0.7f; break;
      case Wave::Triangle: v = 1 - 4 * std::fabs(phase - 0.5f); break;
      case Wave::Noise: v = NextNoise(); break;
      case Wave::BandNoise: {
        // A state-variable filter; its tuning is kept below the point where it turns unstable.
        const float f = std::min(1.2f, 2 * std::sin(kTau * 0.5f * std::min(frequency, rate * 0.2f) / rate));
        const float high = NextNoise() - low - 0.7f * band;
        band += f * high;
        low += f * band;
        v = band * 0.8f;
        break;
      }
    }
    const float rise = n.attack > 0 ? std::min(1.0f, t / n.attack) : 1.0f;
    const float fall = std::pow(1 - u, n.decayPower);
    // In a 1 second buffer, a 0.2 second note starting at 0.9 has its second half added at the
    // beginning.
    buffer_[(first + i) % buffer_.size()] += v * n.volume * rise * fall;
  }
}

// A xorshift generator whose top 24 bits map to -1 up to just below 1. The state must never be 0,
// or it would stay there; the fixed seed makes each run sound the same.
float Synth::NextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return float(noise_ >> 8) / 8388608.0f - 1.0f;
}

void Synth::Smooth(float amount) {
  // At 0 the filter would never move and would silence the buffer, hence the lower bound.
  const float a = std::clamp(amount, 0.01f, 1.0f);
  // Two passes round the loop, so the start follows on from the end without a click.
  float y = 0;
  // The first pass only settles y; the second writes.
  for (int pass = 0; pass < 2; ++pass)
    for (float& s : buffer_) {
      y += (s - y) * a;
      if (pass == 1) s = y;
    }
}

std::vector<float> Synth::Finish(float peak) {
  float top = 0;
  for (float s : buffer_) top = std::max(top, std::fabs(s));
  // A silent buffer is left alone, as there is no peak to divide by.
  if (top > 0)
    for (float& s : buffer_) s *= peak / top;
  // Gives the buffer away, so Finish comes last.
  return std::move(buffer_);
}
