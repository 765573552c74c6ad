/*
 * Builds matrices from a transform's world state, with its full linear part or from position and
 * rotation alone.
 */
#include "host/render/TransformMatrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/scene/Transform.h"

Matrix4 LocalToWorldMatrix(const Transform& t) {
  const WorldMatrix& w = t.world();
  Matrix4 m(w.linear);
  // glm indexes by column, so this sets the translation.
  m[3] = Vector4(w.translation, 1);
  return m;
}

Matrix4 RigidWorldMatrix(const Transform& t) {
  return glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}
