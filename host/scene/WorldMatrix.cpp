/*
 * Builds the local matrix by scaling the rotation's columns, so a point is scaled, then rotated,
 * then moved.
 */
#include "host/scene/WorldMatrix.h"

#include "host/scene/Transform.h"

WorldMatrix WorldMatrix::Local(const Transform& t) {
  glm::mat3 local = glm::mat3_cast(t.localRotation);
  local[0] *= t.localScale.x;
  local[1] *= t.localScale.y;
  local[2] *= t.localScale.z;
  return {local, t.localPosition};
}

const WorldMatrix& WorldMatrix::Of(const Transform& t) { return t.world(); }
