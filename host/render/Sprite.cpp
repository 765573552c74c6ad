/*
 * Converts between sprite names and shapes through one table indexed by the enum's value.
 */
#include "host/render/Sprite.h"

#include <array>
#include <string>

#include "host/log/Log.h"

namespace {
// The order must match SpriteShape. The size comes from Count, so a forgotten name would still
// compile and leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(SpriteShape::Count)> kNames = {
    "none", "square",   "panel",  "frame",    "circle", "ring", "glow",  "spark", "star",  "key",      "heart",
    "coin", "sword",    "shield", "bolt",     "flame",  "plus", "cross", "check", "arrow", "triangle", "diamond",
    "gear", "shuriken", "box",    "box_open", "lock",   "play", "bow",   "hat",   "spear", "vignette"};
}  // namespace

Sprite Sprite::Named(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return Sprite{static_cast<SpriteShape>(i)};
  Log::Line("no sprite named \"" + std::string(name) + "\"");
  return Sprite{};
}

// Values outside the table, Count included, read as "none".
const char* Sprite::name() const {
  const auto i = static_cast<std::size_t>(shape);
  return i < kNames.size() ? kNames[i] : "none";
}
