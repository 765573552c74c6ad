#pragma once
// Writes 16-bit stereo PCM into a WAV file as it comes; the header's sizes are filled in on Close.
#include <cstdint>
#include <cstdio>
#include <string>

class WavWriter {
 public:
  WavWriter() = default;
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;
  ~WavWriter();

  // False with the reason when the file cannot be made.
  bool Open(const std::string& path, int sampleRate, std::string& error);
  // Interleaved left/right samples in -1..1; anything beyond is held at full scale.
  void Append(const float* stereo, int frames);
  // False with the reason when the file could not be written completely.
  bool Close(std::string& error);
  std::int64_t frames() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int rate_ = 0;
  std::int64_t frames_ = 0;
  bool failed_ = false;
};
