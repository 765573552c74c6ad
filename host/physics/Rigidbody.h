#pragma once
// A body on the floor plane; the colliders of its object and its children ride on it. Dynamic bodies move by velocity,
// are stopped by walls and push each other; kinematic ones follow their transform only and are not pushed. Rotation is
// always frozen and there is no gravity. The physics step reads the fields before it runs and, for dynamic bodies,
// writes the position and velocity back after it.
#include "host/core/Math.h"
#include "host/scene/Component.h"

struct PhysicsBody;

class Rigidbody : public Component {
 public:
  Vector3 velocity{0, 0, 0};  // world units per second; y is kept but ignored
  bool isKinematic = false;
  float mass = 1.0f;
  float drag = 0.0f;  // linear damping per second

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;
};
