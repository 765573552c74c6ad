#pragma once
// The shape a mesh renderer draws: one of the engine's primitives, in unit size.
//   Box: 1 x 1 x 1 cube.  Sphere: diameter 1.  Capsule, Cylinder: diameter 1, height 2, along local y.
//   Flat shapes lie in the local x-y plane facing -z (like a sprite; Euler(90, 0, 0) lays them on the ground
//   facing up, their local +y then pointing forward): Quad 1 x 1; Disc diameter 1; Ring outer diameter 1 with
//   an inner radius; Sector a slice of a disc or ring, arcDegrees wide, centred on local +y.
#include <cstdint>

enum class PrimitiveType : std::uint8_t { Box, Sphere, Capsule, Cylinder, Disc, Ring, Sector, Quad };

struct Mesh {
  PrimitiveType type = PrimitiveType::Box;
  float innerRadius = 0;   // Ring and Sector: hole radius, 0 .. 0.5
  float arcDegrees = 360;  // Sector: width of the slice

  static constexpr Mesh Primitive(PrimitiveType t) { return Mesh{t, t == PrimitiveType::Ring ? 0.4f : 0.0f, 360}; }
  static constexpr Mesh Ring(float inner) { return Mesh{PrimitiveType::Ring, inner, 360}; }
  static constexpr Mesh Sector(float degrees, float inner = 0) { return Mesh{PrimitiveType::Sector, inner, degrees}; }
  bool flat() const { return type >= PrimitiveType::Disc; }
  friend constexpr bool operator==(const Mesh&, const Mesh&) = default;
};
