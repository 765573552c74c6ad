#pragma once
// One Box2D body and what it mirrors: a Rigidbody with the colliders riding on it, or a lone collider.
#include <cstddef>
#include <vector>

#include "host/core/Math.h"

class b2Body;
class Collider;
class GameObject;
class Rigidbody;

struct PhysicsBody {
  b2Body* body = nullptr;
  GameObject* owner = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a lone collider's body
  std::vector<Collider*> colliders;
  Vector3 position{0, 0, 0};  // the owner's world position when the body was last brought up to date
  std::size_t slot = 0;
  // The Rigidbody values the body was last given.
  bool kinematic = false;
  float mass = -1;
  float drag = 0;
  // Moved, reshaped or given new fixtures since the last step: its contacts need a look in the coming one.
  bool stirred = true;
};
