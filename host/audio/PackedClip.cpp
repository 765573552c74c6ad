/*
 * Packs samples into 4-bit codes and back, each code giving the change from a running prediction
 * in units of an adaptive step. Pack and Unpack drive the same Coder, and the stream decodes
 * correctly only while both hold the same prediction and step index. The header carries the
 * starting index, because the decoder cannot work it out from the codes.
 */
#include "host/audio/PackedClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "host/audio/AudioClip.h"

namespace {
// Header: the magic, the sample rate, the number of samples and the first step, each 32-bit little-endian;
// then two samples per byte, low nibble first.
constexpr std::string_view kMagic = "SBA1";
constexpr std::size_t kHeader = 16;

// The usual step sizes and step changes of 4-bit adaptive differential coding.
constexpr std::array<int, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> kStepChange = {-1, -1, -1, -1, 2, 4, 6, 8};

// The state that encoder and decoder must keep in step: the last decoded sample and the index of
// the current step.
struct Coder {
  int predicted = 0;
  int index = 0;

  int Sample(float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); }

  // The sample a code stands for, as the decoder sees it; both sides step the same way.
  int Apply(int code) {
    const int step = kSteps[static_cast<std::size_t>(index)];
    // The eighth of a step is added whatever the code, which puts the result near the middle of
    // the range the code covers. At step 16, code 5 gives 2 + 16 + 4 = 22.
    int diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    predicted = std::clamp(predicted + ((code & 8) ? -diff : diff), -32768, 32767);
    // Small codes shrink the step and large ones grow it; the clamp keeps the index inside kSteps.
    index = std::clamp(index + kStepChange[static_cast<std::size_t>(code & 7)], 0, 88);
    return predicted;
  }

  // Picks the code bit by bit, largest part first. From 0 at step 16, sample 21 takes the 16,
  // leaves 5, skips the 8 and takes the 4, giving code 5.
  int Encode(int sample) {
    const int step = kSteps[static_cast<std::size_t>(index)];
    int diff = sample - predicted;
    int code = 0;
    if (diff < 0) {
      code = 8;
      diff = -diff;
    }
    if (diff >= step) {
      code |= 4;
      diff -= step;
    }
    if (diff >= step >> 1) {
      code |= 2;
      diff -= step >> 1;
    }
    if (diff >= step >> 2) code |= 1;
    // Moves on from the decoded value, not the true sample, so rounding errors are corrected by
    // later codes instead of adding up.
    Apply(code);
    return code;
  }
};

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The cast to unsigned char stops bytes of 0x80 and above from being sign-extended over the
  // higher bits.
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}
}  // namespace

namespace PackedClip {
std::string Pack(const std::vector<float>& samples, int sampleRate) {
  std::string out(kMagic);
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  PutU32(out, static_cast<std::uint32_t>(samples.size()));
  // The first step that follows the opening samples best, so that a clip starting loud starts clean.
  int first = 0;
  // Negative means no step has been tried yet. Equal errors keep the lower index, so an empty clip
  // starts at step 0.
  long long best = -1;
  for (int index = 0; index < static_cast<int>(kSteps.size()); ++index) {
    Coder trial{0, index};
    long long error = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(samples.size(), 64); ++i) {
      const int v = trial.Sample(samples[i]);
      trial.Encode(v);
      error += std::abs(trial.predicted - v);
    }
    if (best < 0 || error < best) best = error, first = index;
  }
  PutU32(out, static_cast<std::uint32_t>(first));
  Coder coder{0, first};
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    // With an odd number of samples the last high nibble stays 0, and Unpack skips it because of
    // the count.
    int codes[2] = {0, 0};
    for (std::size_t k = 0; k < 2 && i + k < samples.size(); ++k) codes[k] = coder.Encode(coder.Sample(samples[i + k]));
    out.push_back(static_cast<char>(codes[0] | (codes[1] << 4)));
  }
  return out;
}

std::optional<std::vector<float>> Unpack(std::string_view bytes, std::string& error) {
  if (bytes.size() < kHeader || bytes.substr(0, kMagic.size()) != kMagic) {
    error = "not a packed clip";
    return std::nullopt;
  }
  const std::uint32_t rate = GetU32(bytes, 4), count = GetU32(bytes, 8), first = GetU32(bytes, 12);
  if (rate != static_cast<std::uint32_t>(AudioClip::kSampleRate)) {
    error = "packed at " + std::to_string(rate) + " Hz, the engine plays " + std::to_string(AudioClip::kSampleRate);
    return std::nullopt;
  }
  // The size must match exactly, with odd counts rounded up: 3 samples need 2 bytes. Checking
  // before the vector is made means a wrong count cannot cause a huge allocation or a read past
  // the end.
  if (bytes.size() - kHeader != (std::size_t(count) + 1) / 2) {
    error = "holds " + std::to_string(bytes.size() - kHeader) + " bytes for " + std::to_string(count) + " samples";
    return std::nullopt;
  }
  // The index goes straight into kSteps, so it has to be in range before the first Apply.
  if (first >= kSteps.size()) {
    error = "starts at step " + std::to_string(first) + " of " + std::to_string(kSteps.size());
    return std::nullopt;
  }
  std::vector<float> samples(count);
  Coder coder{0, static_cast<int>(first)};
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[kHeader + i / 2]);
    // Dividing by 32768 keeps the lowest decoded value at exactly -1.
    samples[i] = static_cast<float>(coder.Apply((i % 2) ? byte >> 4 : byte & 0xF)) / 32768.0f;
  }
  return samples;
}
}  // namespace PackedClip
