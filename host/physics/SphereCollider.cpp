/*
 * Flattens a sphere into the floor circle the physics world tests.
 */
#include "host/physics/SphereCollider.h"

#include <algorithm>

void SphereCollider::Project(const WorldMatrix& world, FloorShape& shape) const {
  const Vector3 c = world.Apply(center);
  // World z becomes the circle's y; height is dropped.
  shape.SetCircle({c.x, c.z}, radius * world.LongestAxisScale({0, 1, 2}));
}
