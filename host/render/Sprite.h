#pragma once
// Named procedural pictures, drawn as signed-distance shapes, so that no image files are needed.
// A sprite without a shape is a plain filled rectangle.
#include <cstdint>
#include <string_view>

enum class SpriteShape : std::uint8_t {
  None,
  Square,
  Panel,  // rounded rectangle; its corners keep their size when stretched
  Frame,  // outline of a rounded rectangle
  Circle,
  Ring,
  Glow,   // soft round spot, for particles and halos
  Spark,  // four-pointed twinkle
  Star,
  Key,
  Heart,
  Coin,
  Sword,
  Shield,
  Bolt,
  Flame,
  Plus,
  Cross,
  Check,
  Arrow,  // points up
  Triangle,
  Diamond,
  Gear,
  Shuriken,
  Box,  // closed reward box
  BoxOpen,
  Lock,
  Play,
  Bow,
  Hat,
  Spear,
  Vignette,  // clear in the middle, brightening towards every edge: a flash that leaves the view open
  Count
};

struct Sprite {
  SpriteShape shape = SpriteShape::None;

  // The sprite of that name ("panel", "circle", "box_open"...); an unknown name logs a line and gives none.
  static Sprite Named(std::string_view name);
  const char* name() const;
  friend constexpr bool operator==(const Sprite&, const Sprite&) = default;
};
