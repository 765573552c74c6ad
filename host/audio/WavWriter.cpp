/*
 * Streams samples to a file behind a header that is written twice: with zero sizes on Open to hold
 * its place, and with the real ones on Close. Write failures on the way are remembered in failed_
 * and reported by Close.
 */
#include "host/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// Written byte by byte, so the file is little-endian on any machine.
void PutU32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}
void PutU16(unsigned char* at, std::uint16_t v) {
  at[0] = static_cast<unsigned char>(v & 0xFF);
  at[1] = static_cast<unsigned char>(v >> 8);
}

// The 44-byte header of a PCM WAV of the given size.
void Header(unsigned char* h, int rate, std::uint32_t dataBytes) {
  std::memcpy(h, "RIFF", 4);
  // The size leaves out the first 8 bytes of the file: 44 - 8 = 36.
  PutU32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  PutU32(h + 16, 16);
  PutU16(h + 20, 1);  // PCM
  PutU16(h + 22, 2);  // stereo
  PutU32(h + 24, static_cast<std::uint32_t>(rate));
  // Two channels of two bytes make 4 bytes a frame.
  PutU32(h + 28, static_cast<std::uint32_t>(rate) * 4);
  PutU16(h + 32, 4);
  PutU16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  PutU32(h + 40, dataBytes);
}
}  // namespace

WavWriter::~WavWriter() {
  // A destructor has nobody to report to, so callers who need the result call Close themselves.
  std::string ignored;
  Close(ignored);
}

bool WavWriter::Open(const std::string& path, int sampleRate, std::string& error) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  path_ = path;
  unsigned char header[44];
  Header(header, sampleRate, 0);
  failed_ = std::fwrite(header, 1, sizeof header, file_) != sizeof header;
  rate_ = sampleRate;
  return true;
}

void WavWriter::Append(const float* stereo, int frames) {
  if (!file_ || frames <= 0) return;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(frames) * 4);
  for (int i = 0; i < 2 * frames; ++i) {
    // Clamping first keeps the product within 16 bits: full scale becomes 32767 or -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767));
    PutU16(&bytes[static_cast<std::size_t>(i) * 2], static_cast<std::uint16_t>(v));
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  frames_ += frames;
}

bool WavWriter::Close(std::string& error) {
  // Nothing is open, or it was closed before, so a second call does no harm.
  if (!file_) return true;
  unsigned char header[44];
  Header(header, rate_, static_cast<std::uint32_t>(frames_ * 4));
  if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header, 1, sizeof header, file_) != sizeof header)
    failed_ = true;
  // Closing flushes what is still buffered, so a full disk may show only here.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (failed_) error = "could not write all of " + path_;
  return !failed_;
}
