#pragma once
// A Rigidbody as the physics world moves it; the colliders of its object and its children ride on it.
#include <cstddef>

#include "host/core/Math.h"

class GameObject;
class Rigidbody;

struct PhysicsBody {
  GameObject* owner = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::size_t slot = 0;
  // Read from the Rigidbody and the owner's transform at the start of each step.
  bool dynamic = false;
  Vector3 position{0, 0, 0};
  Vector2 velocity{0, 0};
  float inverseMass = 1;
  Vector2 sweep{0, 0};  // the move its velocity asks for this step
  // A kinematic body's move since the last step: what it pushed into others by its transform.
  Vector2 shift{0, 0};
  // The step's motion so far; the colliders riding on it are where their shapes say, moved by this.
  Vector2 moved{0, 0};
  // Half the smallest solid collider's width: the longest move that cannot carry it past a wall's face.
  float reach = 0;
  // Colliders riding on it: none may be left pointing at it when it goes.
  int riders = 0;
};
