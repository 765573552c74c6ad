#pragma once
// The closest collider a ray met on the floor plane.
#include "host/core/Math.h"

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 point{0, 0, 0};   // at the ray origin's height
  Vector3 normal{0, 0, 0};  // the surface normal, in x–z
  float distance = 0;       // along the floor plane
};
