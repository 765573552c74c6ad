/*
 * Projects a box onto the floor, with a short path for upright boxes and a hull of all eight
 * corners for tilted ones.
 */
#include "host/physics/BoxCollider.h"

#include <cmath>

void BoxCollider::Project(const WorldMatrix& world, FloorShape& shape) const {
  const Vector3 c = world.Apply(center);
  const Vector3 half[3] = {world.linear[0] * (size.x * 0.5f), world.linear[1] * (size.y * 0.5f),
                           world.linear[2] * (size.z * 0.5f)};
  // Standing upright (the usual case): seen from above it is its top face.
  const Vector3& up = world.linear[1];
  // Measured against the up axis's own length, so the object's scale does not change which path is
  // taken.
  if (std::abs(up.x) + std::abs(up.z) <= 1e-5f * std::abs(up.y)) {
    shape = FloorShape::Rectangle({c.x, c.z}, {half[0].x, half[0].z}, {half[2].x, half[2].z});
    return;
  }
  Vector2 corners[8];
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks the sign of one half-axis: i = 5 takes +half[0], -half[1] and +half[2].
    const Vector3 w = c + (i & 1 ? half[0] : -half[0]) + (i & 2 ? half[1] : -half[1]) + (i & 4 ? half[2] : -half[2]);
    corners[i] = {w.x, w.z};
  }
  shape = FloorShape::Outline(corners, 8);
}
