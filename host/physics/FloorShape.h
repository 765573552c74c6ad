#pragma once
// A collider seen from above: a circle or a convex outline in world x–z (Vector2.x = world x, .y = world z).
#include <array>

#include "host/core/Math.h"

struct FloorShape {
  static constexpr int kMaxPoints = 8;

  static FloorShape Circle(Vector2 centre, float radius);
  // Turns this shape into that circle in place; an outline's old points stay behind unread (count is 0).
  void SetCircle(Vector2 centre, float radius);
  // The convex outline of the points; degenerate sets (a line, a point) become a thin sliver around them.
  static FloorShape Outline(const Vector2* points, int count);
  // A rectangle around a centre with two perpendicular half-axes.
  static FloorShape Rectangle(Vector2 centre, Vector2 halfA, Vector2 halfB);

  bool IsCircle() const { return count == 0; }
  // Zero inside, else the distance from the point to the shape's edge.
  float DistanceTo(Vector2 point) const;
  FloorShape Offset(Vector2 by) const;
  // The smallest box around the shape.
  void Bounds(Vector2& lo, Vector2& hi) const;
  // Where a ray along a unit direction first enters the shape within maxDistance; a ray starting inside
  // does not hit it.
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;
  // The outward normal of the edge from point i to the next (outlines only).
  Vector2 EdgeNormal(int i) const { return normals[i]; }

  Vector2 centre{0, 0};
  float radius = 0;
  int count = 0;  // outline points, counter-clockwise; 0 for a circle
  std::array<Vector2, kMaxPoints> points{};
  std::array<Vector2, kMaxPoints> normals{};  // of the edges, worked out once with the points
};
