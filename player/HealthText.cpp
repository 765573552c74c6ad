#include "player/HealthText.h"

#include <charconv>
#include <cmath>

std::string HealthText(float value) {
  char buffer[32];
  // Whole numbers print without an exponent, however large, as the HUD's counters do.
  const auto format =
      std::trunc(value) == value && std::fabs(value) < 1e15f ? std::chars_format::fixed : std::chars_format::general;
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
  return std::string(buffer, end);
}
