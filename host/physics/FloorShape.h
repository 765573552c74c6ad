#pragma once
// A collider seen from above: a circle or a convex outline in world x–z (Vector2.x = world x, .y = world z).
#include <array>

#include "host/core/Math.h"

struct FloorShape {
  static constexpr int kMaxPoints = 8;

  static FloorShape Circle(Vector2 centre, float radius);
  // The convex outline of the points; degenerate sets (a line, a point) become a thin sliver around them.
  static FloorShape Outline(const Vector2* points, int count);
  // A rectangle around a centre with two perpendicular half-axes.
  static FloorShape Rectangle(Vector2 centre, Vector2 halfA, Vector2 halfB);

  bool IsCircle() const { return count == 0; }
  // Zero inside, else the distance from the point to the shape's edge.
  float DistanceTo(Vector2 point) const;
  FloorShape Offset(Vector2 by) const;

  Vector2 centre{0, 0};
  float radius = 0;
  int count = 0;  // outline points, counter-clockwise; 0 for a circle
  std::array<Vector2, kMaxPoints> points{};
};
