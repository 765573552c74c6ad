#pragma once
// How two floor shapes meet: the narrow phase of the physics world.
#include <array>

#include "host/physics/FloorShape.h"

struct FloorContact {
  // True when the shapes are at most tolerance apart; out then says how they meet (the points only when asked:
  // between two outlines they cost a clipping).
  static bool Between(const FloorShape& a, const FloorShape& b, float tolerance, FloorContact& out,
                      bool withPoints = true);
  // The same for two circles given by centre and radius (no shapes to build for circles moved in a step).
  static bool BetweenCircles(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB, float tolerance,
                             FloorContact& out);

  Vector2 normal{1, 0};  // from a towards b
  float separation = 0;  // the gap between them, negative while they overlap
  int count = 1;         // contact points, between the two surfaces
  std::array<Vector2, 2> points{};
};
