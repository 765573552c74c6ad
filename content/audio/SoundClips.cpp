/*
 * Describes each effect as tones and noise layered on a Synth, and each music loop as a packed
 * clip to unpack, then registers them by name. An effect recipe creates a Synth of its full length
 * in seconds, adds voices at their start times, smooths the mix in some cases and returns the
 * finished samples. The recipes are handed over as functions and are not run here.
 */
#include "content/audio/SoundClips.h"

#include <string>

#include "content/audio/PackedMusic.h"
#include "host/audio/AudioClips.h"
#include "host/audio/PackedClip.h"
#include "host/audio/Synth.h"
#include "host/log/Log.h"

namespace {
float Midi(int note) { return Synth::NoteFrequency(note); }

// A rising run and a held major chord.
std::vector<float> Victory() {
  // The length must hold the chord, which ends at 0.36 + 1.5 = 1.86 s.
  Synth s(1.9f);
  const int run[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    // Notes start 0.11 s apart but last 0.16 s, so they overlap by 0.05 s. The third ends at 0.38
    // s, just after the chord enters at 0.36 s, which leaves no gap.
    s.Play({.start = i * 0.11f, .duration = 0.16f, .frequency = Midi(run[i]), .volume = 0.35f, .wave = Wave::Square});
    // Twelve semitones up is the same note an octave higher, quiet enough to add only brightness.
    s.Play({.start = i * 0.11f, .duration = 0.2f, .frequency = Midi(run[i] + 12), .volume = 0.15f});
  }
  for (int note : {72, 76, 79, 84}) {
    s.Play({.start = 0.36f,
            .duration = 1.5f,
            .frequency = Midi(note),
            .volume = 0.22f,
            .wave = Wave::Square,
            .attack = 0.01f,
            .decayPower = 1.2f,
            .vibrato = 0.004f});
    s.Play({.start = 0.36f, .duration = 1.5f, .frequency = Midi(note) * 2, .volume = 0.08f, .decayPower = 1.5f});
  }
  // A falling burst of noise accents the chord's entry.
  s.Play({.start = 0.36f,
          .duration = 0.5f,
          .frequency = 6000,
          .frequencyEnd = 3000,
          .volume = 0.25f,
          .wave = Wave::BandNoise,
          .attack = 0.002f,
          .decayPower = 3});
  s.Smooth(0.45f);
  return s.Finish(0.85f);
}

// Four falling notes, the last one drooping.
std::vector<float> Defeat() {
  // The last note starts at 3 * 0.38 = 1.14 s and lasts 1 s, so it ends at 2.14 s, inside the 2.2
  // s.
  Synth s(2.2f);
  const int notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const float f = Midi(notes[i] - 12);
    // The first three notes fill 0.36 s of their 0.38 s slots, leaving a short gap between them.
    // The last is held for a second, sinks to 94% of its pitch and wavers more.
    s.Play({.start = i * 0.38f,
            .duration = last ? 1.0f : 0.36f,
            .frequency = f,
            .frequencyEnd = last ? f * 0.94f : 0,
            .volume = 0.5f,
            .wave = Wave::Saw,
            .attack = 0.03f,
            .decayPower = last ? 1.0f : 0.7f,
            .vibrato = last ? 0.02f : 0.006f});
    // Half the frequency puts a softer voice an octave below, in step with the note above it.
    s.Play({.start = i * 0.38f,
            .duration = last ? 1.0f : 0.36f,
            .frequency = f * 0.5f,
            .volume = 0.3f,
            .wave = Wave::Triangle,
            .attack = 0.03f,
            .decayPower = 0.8f});
  }
  s.Smooth(0.1f);
  return s.Finish(0.8f);
}

// Two bright bell notes, the second ringing on.
std::vector<float> Coin() {
  // The second note ends at 0.075 + 0.42 = 0.495 s, so a longer ring needs a longer Synth.
  Synth s(0.5f);
  s.Play({.start = 0, .duration = 0.09f, .frequency = 988, .volume = 0.35f, .wave = Wave::Square, .attack = 0.001f});
  // The note with its second and third harmonics, 1319, 2638 and 3957 Hz, each quieter than the
  // last, gives the bell colour.
  for (auto [mult, volume] : {std::pair{1.0f, 0.4f}, {2.0f, 0.2f}, {3.0f, 0.08f}})
    s.Play({.start = 0.075f,
            .duration = 0.42f,
            .frequency = 1319 * mult,
            .volume = volume,
            .attack = 0.001f,
            .decayPower = 2});
  s.Play({.start = 0.075f,
          .duration = 0.3f,
          .frequency = 1319,
          .volume = 0.15f,
          .wave = Wave::Square,
          .attack = 0.001f,
          .decayPower = 3});
  s.Smooth(0.6f);
  return s.Finish(0.7f);
}

// A quick bright whoosh falling in pitch, with a thin metallic edge.
std::vector<float> Swing() {
  Synth s(0.2f);
  // The noise carries the sound at volume 0.9; the triangle tone below, at 0.08, is only the edge.
  s.Play({.duration = 0.18f,
          .frequency = 5500,
          .frequencyEnd = 1400,
          .volume = 0.9f,
          .wave = Wave::BandNoise,
          .attack = 0.03f,
          .decayPower = 2});
  s.Play({.duration = 0.12f,
          .frequency = 2600,
          .frequencyEnd = 1200,
          .volume = 0.08f,
          .wave = Wave::Triangle,
          .attack = 0.02f,
          .decayPower = 2});
  return s.Finish(0.6f);
}

// A low thump under a short crunch.
std::vector<float> Hit() {
  Synth s(0.3f);
  // The drop from 150 to 45 Hz makes the thump. The two layers after it are over within 0.08 s, so
  // they colour only the impact.
  s.Play(
      {.duration = 0.22f, .frequency = 150, .frequencyEnd = 45, .volume = 1.0f, .attack = 0.001f, .decayPower = 2.2f});
  s.Play({.duration = 0.08f,
          .frequency = 1800,
          .frequencyEnd = 500,
          .volume = 0.7f,
          .wave = Wave::BandNoise,
          .attack = 0.001f,
          .decayPower = 2.5f});
  s.Play({.duration = 0.05f,
          .frequency = 320,
          .frequencyEnd = 110,
          .volume = 0.25f,
          .wave = Wave::Square,
          .attack = 0.001f,
          .decayPower = 2});
  return s.Finish(0.9f);
}

// The sword wave leaving: a rushing whoosh with a falling tone inside.
std::vector<float> SwordWave() {
  Synth s(0.55f);
  // The noise outlasts the tone by 0.15 s, so the sound trails off as air.
  s.Play({.duration = 0.5f,
          .frequency = 2400,
          .frequencyEnd = 500,
          .volume = 0.9f,
          .wave = Wave::BandNoise,
          .attack = 0.02f,
          .decayPower = 1.6f});
  s.Play({.duration = 0.35f,
          .frequency = 880,
          .frequencyEnd = 330,
          .volume = 0.22f,
          .wave = Wave::Triangle,
          .attack = 0.01f,
          .decayPower = 1.5f});
  return s.Finish(0.75f);
}

// The gauge filling up: a bright rising sweep that swells and shimmers.
std::vector<float> Charge() {
  Synth s(0.8f);
  // The long attack makes the sweep swell instead of strike. From 330 to 1320 Hz is a rise of two
  // octaves, and the two layers below also rise fourfold, so all three climb together.
  s.Play({.duration = 0.75f,
          .frequency = 330,
          .frequencyEnd = 1320,
          .volume = 0.3f,
          .wave = Wave::Saw,
          .attack = 0.4f,
          .decayPower = 0.6f,
          .vibrato = 0.03f});
  s.Play(
      {.duration = 0.75f, .frequency = 660, .frequencyEnd = 2640, .volume = 0.15f, .attack = 0.4f, .decayPower = 0.6f});
  s.Play({.duration = 0.75f,
          .frequency = 1500,
          .frequencyEnd = 6000,
          .volume = 0.3f,
          .wave = Wave::BandNoise,
          .attack = 0.5f,
          .decayPower = 0.8f});
  s.Smooth(0.5f);
  return s.Finish(0.6f);
}

// The full-charge wave going off: a deep boom with a rumbling tail.
std::vector<float> Blast() {
  Synth s(1.4f);
  // The boom ends at 0.9 s and the noise after it runs on to 1.3 s, which leaves the rumbling
  // tail.
  s.Play({.duration = 0.9f, .frequency = 95, .frequencyEnd = 28, .volume = 1.0f, .attack = 0.002f, .decayPower = 1.8f});
  s.Play({.duration = 1.3f,
          .frequency = 600,
          .frequencyEnd = 120,
          .volume = 0.8f,
          .wave = Wave::BandNoise,
          .attack = 0.003f,
          .decayPower = 2.5f});
  s.Play({.duration = 0.12f,
          .frequency = 3000,
          .frequencyEnd = 900,
          .volume = 0.4f,
          .wave = Wave::BandNoise,
          .attack = 0.001f,
          .decayPower = 2});
  s.Smooth(0.35f);
  return s.Finish(0.9f);
}

// A blip of 0.07 s falling from 1400 to 900 Hz, short enough to be heard as a click rather than a
// note.
std::vector<float> ButtonClick() {
  Synth s(0.1f);
  s.Play({.duration = 0.07f,
          .frequency = 1400,
          .frequencyEnd = 900,
          .volume = 0.5f,
          .attack = 0.001f,
          .decayPower = 2.5f});
  return s.Finish(0.5f);
}

// Returns a recipe that unpacks the loop when it is run. The lambda keeps only the pointer, so
// score must outlive it, as the string literals passed below do. If unpacking fails, the reason is
// logged with the score's name and the clip comes out empty.
AudioClips::Recipe Music(const char* score) {
  return [score] {
    const std::string_view packed = PackedMusic(score);
    std::string error;
    if (auto samples = PackedClip::Unpack(packed, error)) return std::move(*samples);
    Log::Line(std::string("music \"") + score + "\": " + error);
    return std::vector<float>{};
  };
}
}  // namespace

// BuildSoundPlayers fetches clips by these names, so renaming one here means changing it there
// too.
void RegisterSoundClips() {
  AudioClips::Register("victory", Victory);
  AudioClips::Register("defeat", Defeat);
  AudioClips::Register("coin", Coin);
  AudioClips::Register("swing", Swing);
  AudioClips::Register("hit", Hit);
  AudioClips::Register("wave", SwordWave);
  AudioClips::Register("charge", Charge);
  AudioClips::Register("blast", Blast);
  AudioClips::Register("button", ButtonClick);
  AudioClips::Register("music_lobby", Music("lobby"));
  AudioClips::Register("music_battle", Music("battle"));
  AudioClips::Register("music_boss", Music("boss"));
}
