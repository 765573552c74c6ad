/*
 * Projects the capsule to a circle sized by the larger of its x and z scales.
 */
#include "host/physics/CapsuleCollider.h"

#include <algorithm>

FloorShape CapsuleCollider::Project(const WorldMatrix& world) const {
  const Vector3 c = world.Apply(center);
  return FloorShape::Circle({c.x, c.z}, radius * std::max(world.AxisScale(0), world.AxisScale(2)));
}
