/*
 * Turns an RGB pixel buffer into a PNG file in two stages: WritePng has stb encode it into memory,
 * with Append collecting the chunks, and WriteFile then saves the finished bytes. The target is
 * opened only after encoding succeeds, so a failed encode leaves an existing file as it was.
 */
#include "app/PngFile.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

// Every step checked: a full disk shows itself only at the write, the flush or the close.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  // Kept now because fclose may overwrite errno; the close runs even after a failed write, to
  // release the file.
  const int why = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  error = "cannot write " + path + " (" + std::strerror(written ? errno : why) + ")";
  return false;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  // Multiplied as size_t so that large sizes do not overflow int; 540 by 960 needs 1555200 bytes.
  if (rgb.size() < std::size_t(width) * std::size_t(height) * 3) {
    error = "no pixels";
    return false;
  }
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(&Append, &png, width, height, 3, rgb.data(), width * 3)) {
    error = "cannot encode " + path;
    return false;
  }
  return WriteFile(path, png, error);
}
