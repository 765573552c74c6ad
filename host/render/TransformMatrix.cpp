#include "host/render/TransformMatrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/scene/Transform.h"

Matrix4 LocalToWorldMatrix(const Transform& t) {
  Matrix4 local = glm::translate(Matrix4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
  local = glm::scale(local, t.localScale);
  return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

Matrix4 RigidWorldMatrix(const Transform& t) {
  return glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}
