#include "app/PngFile.h"

#include <stb_image_write.h>

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error) {
  if (rgb.size() < std::size_t(width) * std::size_t(height) * 3) {
    error = "no pixels";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
