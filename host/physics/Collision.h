#pragma once
// What OnCollisionEnter receives: the other side of a new solid contact.
#include <array>

#include "host/core/Math.h"

class Collider;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  // In world x–z, pointing from the other collider towards this one (a ball landing on the ground gets "up").
  Vector3 normal{0, 0, 0};
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::array<ContactPoint, 2> contacts{};
  int contactCount = 0;  // contacts[0] is always filled
};
