#pragma once
// A small synthesiser: enveloped oscillators and noise, written into sample buffers.
#include <cstdint>
#include <vector>

// BandNoise is noise through a band-pass filter centred on the note's frequency (a whoosh when it slides).
enum class Wave : std::uint8_t { Sine, Square, Saw, Triangle, Noise, BandNoise };

struct Note {
  float start = 0;  // seconds
  float duration = 0.2f;
  float frequency = 440;
  float frequencyEnd = 0;  // a slide to this frequency over the note; 0 keeps it
  float volume = 0.5f;
  Wave wave = Wave::Sine;
  float attack = 0.005f;    // seconds of rise; the rest decays to silence
  float decayPower = 1.5f;  // higher dies away faster
  float vibrato = 0;        // depth of a 6 Hz wobble, as a fraction of the frequency
};

class Synth {
 public:
  explicit Synth(float seconds);
  // Adds a note into the buffer (notes running past the end wrap round, so loops stay seamless).
  void Play(const Note& note);
  // Softens the highs: one-pole low-pass, 0..1 (1 leaves the sound as it is).
  void Smooth(float amount);
  std::vector<float> Finish(float peak = 0.9f);

  static float NoteFrequency(int midiNote);

 private:
  float NextNoise();

  std::vector<float> buffer_;
  std::uint32_t noise_ = 0x1234567u;
};
