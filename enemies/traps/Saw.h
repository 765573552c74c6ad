#pragma once
// A spinning blade that slides across the floor in a straight line, bounces off walls and blocks, and cuts
// the hero on every new contact without changing course. It needs a dynamic Rigidbody to feel its contacts.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class GameObject;

class Saw : public Component {
 public:
  static constexpr float kSpeed = 4;         // world units per second
  static constexpr float kSpinPerStep = 10;  // degrees about the world up axis, per physics step

  GameObject* hitEffect = nullptr;  // the spark shown at a contact
  float Damage = 0;
  Vector3 dir{0, 0, 1};  // unit travel direction, level with the floor

  // A random heading and the stage's damage.
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Mirrors the heading about the surface normal, level with the floor.
  void ReflectObj(const Vector3& normalVector);

 private:
  // Hides the spark and drops it into the world where the saw is, ready to be shown.
  void ResetSpark();
  void ShowSpark();
};
