#pragma once
// A sound as mono samples in -1..1, made by the synthesiser at start-up.
#include <string>
#include <vector>

struct AudioClip {
  static constexpr int kSampleRate = 22050;

  std::string name;
  std::vector<float> samples;

  float length() const { return float(samples.size()) / float(kSampleRate); }
};
