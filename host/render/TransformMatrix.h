#pragma once
// 4x4 matrices of transforms, for cameras, bounds and drawing.
#include <glm/mat4x4.hpp>

#include "host/core/Math.h"

using Matrix4 = glm::mat4;

class Transform;

// Local space to world space, scale included.
Matrix4 LocalToWorldMatrix(const Transform& transform);
// Position and rotation only: the frame of a camera or a light.
Matrix4 RigidWorldMatrix(const Transform& transform);
