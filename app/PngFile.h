#pragma once
// Saves screenshots.
#include <cstdint>
#include <string>
#include <vector>

// Writes RGB pixels (top row first) as a PNG; false with the reason in error.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb, std::string& error);
