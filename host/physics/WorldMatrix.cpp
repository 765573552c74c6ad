/*
 * Composes a transform's world linear map and position by recursing to the root, so parent
 * rotation and scale carry down.
 */
#include "host/physics/WorldMatrix.h"

#include "host/scene/Transform.h"

WorldMatrix WorldMatrix::Of(const Transform& t) {
  glm::mat3 local = glm::mat3_cast(t.localRotation);
  local[0] *= t.localScale.x;
  local[1] *= t.localScale.y;
  local[2] *= t.localScale.z;
  if (!t.parent()) return {local, t.localPosition};
  const WorldMatrix p = Of(*t.parent());
  return {p.linear * local, p.Apply(t.localPosition)};
}
