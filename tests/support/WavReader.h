/*
 * Loads the whole file, accepts one fixed 44-byte header layout and unpacks the samples behind it.
 */
#pragma once
// Reads back the 16-bit PCM WAV files the engine writes, for tests that listen to them.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved

  double seconds() const { return channels ? double(samples.size()) / channels / sampleRate : 0; }
};

inline std::optional<WavSound> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Bytes are little-endian; the top one is widened first because shifting it by 24 as an int
  // could overflow.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t(b[at]) | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
  };
  auto u16 = [&](std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); };
  // The size test must come first, as the others read up to byte 43. The data must end the file
  // exactly: 100 data bytes need a file of 144.
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
      u16(20) != 1 || u16(34) != 16 || std::memcmp(b.data() + 36, "data", 4) != 0 || 44 + u32(40) != b.size())
    return std::nullopt;
  WavSound w;
  w.channels = u16(22);
  w.sampleRate = static_cast<int>(u32(24));
  w.samples.resize(u32(40) / 2);
  for (std::size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<std::int16_t>(u16(44 + 2 * i));
  return w;
}
