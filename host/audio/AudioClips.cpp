#include "host/audio/AudioClips.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "host/audio/Synth.h"
#include "host/log/Log.h"

namespace {
using Recipe = std::function<std::vector<float>()>;

std::vector<float> Victory() {
  Synth s(1.6f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float f = Synth::NoteFrequency(notes[i]);
    s.Play(
        {.start = i * 0.12f, .duration = i == 3 ? 1.1f : 0.3f, .frequency = f, .volume = 0.5f, .wave = Wave::Square});
    s.Play({.start = i * 0.12f, .duration = i == 3 ? 1.2f : 0.35f, .frequency = f * 2, .volume = 0.25f});
  }
  s.Smooth(0.35f);
  return s.Finish();
}

std::vector<float> Defeat() {
  Synth s(1.8f);
  const int notes[] = {67, 63, 60, 55};
  for (int i = 0; i < 4; ++i)
    s.Play({.start = i * 0.3f,
            .duration = i == 3 ? 0.9f : 0.4f,
            .frequency = Synth::NoteFrequency(notes[i]),
            .volume = 0.5f,
            .wave = Wave::Saw,
            .attack = 0.02f});
  s.Smooth(0.12f);
  return s.Finish(0.8f);
}

std::vector<float> Coin() {
  Synth s(0.35f);
  s.Play({.start = 0, .duration = 0.08f, .frequency = 988, .volume = 0.4f, .wave = Wave::Square});
  s.Play({.start = 0.07f, .duration = 0.26f, .frequency = 1319, .volume = 0.4f, .wave = Wave::Square});
  s.Smooth(0.5f);
  return s.Finish(0.7f);
}

std::vector<float> SwordWave() {
  Synth s(0.7f);
  s.Play({.duration = 0.65f, .frequency = 1, .volume = 0.6f, .wave = Wave::Noise, .attack = 0.05f, .decayPower = 2});
  s.Play({.duration = 0.5f, .frequency = 300, .frequencyEnd = 900, .volume = 0.4f, .wave = Wave::Triangle});
  s.Smooth(0.25f);
  return s.Finish(0.8f);
}

std::vector<float> Swing() {
  Synth s(0.25f);
  s.Play({.duration = 0.22f, .frequency = 1, .volume = 0.7f, .wave = Wave::Noise, .attack = 0.03f, .decayPower = 2.5f});
  s.Smooth(0.18f);
  return s.Finish(0.6f);
}

std::vector<float> Hit() {
  Synth s(0.3f);
  s.Play({.duration = 0.25f, .frequency = 180, .frequencyEnd = 50, .volume = 0.9f, .attack = 0.002f, .decayPower = 2});
  s.Play({.duration = 0.05f, .frequency = 1, .volume = 0.5f, .wave = Wave::Noise, .attack = 0.001f, .decayPower = 3});
  return s.Finish(0.9f);
}

std::vector<float> ButtonClick() {
  Synth s(0.12f);
  s.Play({.duration = 0.1f, .frequency = 880, .frequencyEnd = 660, .volume = 0.5f, .attack = 0.002f, .decayPower = 2});
  return s.Finish(0.5f);
}

std::vector<float> Explosion() {
  Synth s(1.2f);
  s.Play({.duration = 1.1f, .frequency = 1, .volume = 0.8f, .wave = Wave::Noise, .attack = 0.003f, .decayPower = 3});
  s.Play({.duration = 0.8f, .frequency = 90, .frequencyEnd = 30, .volume = 0.9f, .attack = 0.003f, .decayPower = 2});
  s.Smooth(0.12f);
  return s.Finish(0.9f);
}

std::vector<float> Charge() {
  Synth s(0.7f);
  s.Play({.duration = 0.65f,
          .frequency = 300,
          .frequencyEnd = 1200,
          .volume = 0.4f,
          .wave = Wave::Triangle,
          .attack = 0.3f,
          .decayPower = 0.5f});
  return s.Finish(0.5f);
}

// A loop of bars: each bar a chord root for the bass, arpeggiated above, with a beat under it.
std::vector<float> MusicLoop(float bpm, const std::vector<int>& roots, bool minor, Wave bass, float drive) {
  const float beat = 60.0f / bpm, bar = beat * 4;
  Synth s(bar * float(roots.size()));
  const int third = minor ? 3 : 4;
  for (std::size_t b = 0; b < roots.size(); ++b) {
    const float t0 = bar * float(b);
    const int root = roots[b];
    for (int i = 0; i < 4; ++i)
      s.Play({.start = t0 + beat * i,
              .duration = beat * 0.9f,
              .frequency = Synth::NoteFrequency(root - 12),
              .volume = 0.35f,
              .wave = bass,
              .attack = 0.01f});
    const int arp[] = {0, third, 7, 12, 7, third, 0, 7};
    for (int i = 0; i < 8; ++i)
      s.Play({.start = t0 + beat * 0.5f * i,
              .duration = beat * 0.6f,
              .frequency = Synth::NoteFrequency(root + 12 + arp[i]),
              .volume = 0.18f,
              .wave = Wave::Triangle,
              .attack = 0.01f,
              .decayPower = 2});
    for (int i = 0; i < 4; ++i) {
      s.Play({.start = t0 + beat * i,
              .duration = 0.12f,
              .frequency = 120,
              .frequencyEnd = 45,
              .volume = 0.5f * drive,
              .attack = 0.002f,
              .decayPower = 2});
      s.Play({.start = t0 + beat * (i + 0.5f),
              .duration = 0.04f,
              .frequency = 1,
              .volume = 0.12f * drive,
              .wave = Wave::Noise,
              .attack = 0.001f,
              .decayPower = 3});
    }
  }
  s.Smooth(0.3f);
  return s.Finish(0.7f);
}

const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes = {
      {"victory", Victory},
      {"defeat", Defeat},
      {"coin", Coin},
      {"wave", SwordWave},
      {"swing", Swing},
      {"hit", Hit},
      {"button", ButtonClick},
      {"explosion", Explosion},
      {"charge", Charge},
      {"music_lobby",
       [] {
         return MusicLoop(96, {60, 65, 57, 67}, false, Wave::Triangle, 0.4f);
       }},
      {"music_battle",
       [] {
         return MusicLoop(128, {57, 57, 53, 55}, true, Wave::Square, 1.0f);
       }},
      {"music_boss",
       [] {
         return MusicLoop(144, {52, 53, 52, 50}, true, Wave::Saw, 1.2f);
       }},
  };
  return recipes;
}

std::mutex g_mutex;
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> g_made;
}  // namespace

namespace AudioClips {
std::shared_ptr<const AudioClip> Get(std::string_view name) {
  std::lock_guard lock(g_mutex);
  if (auto it = g_made.find(name); it != g_made.end()) return it->second;
  const auto& recipes = Recipes();
  auto recipe = recipes.find(name);
  if (recipe == recipes.end()) {
    Log::Line("no audio clip named \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->samples = recipe->second();
  g_made.emplace(clip->name, clip);
  return clip;
}

const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const auto& [key, recipe] : Recipes()) n.push_back(key);
    return n;
  }();
  return names;
}

void SynthesiseAll() {
  for (std::string_view name : Names()) Get(name);
}
}  // namespace AudioClips
