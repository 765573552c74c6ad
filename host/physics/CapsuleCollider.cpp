/*
 * Projects a capsule as a floor circle, its radius scaled through LongestAxisScale for axes 0 and
 * 2.
 */
#include "host/physics/CapsuleCollider.h"

#include <algorithm>

void CapsuleCollider::Project(const WorldMatrix& world, FloorShape& shape) const {
  const Vector3 c = world.Apply(center);
  shape.SetCircle({c.x, c.z}, radius * world.LongestAxisScale({0, 2}));
}
