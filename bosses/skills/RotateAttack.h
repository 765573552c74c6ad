#pragma once
// An orb of the mage boss: for 5 s it circles the boss 3 degrees a physics step clockwise (150 degrees a
// second), following the boss if it walks, and hurts the hero at each touch.
#include "host/scene/Component.h"

class GameObject;

class RotateAttack : public Component {
 public:
  static constexpr float StepTurn = 3;
  static constexpr float LifeTime = 5;

  float damage = 0;
  GameObject* BossObj = nullptr;
  GameObject* attackEffect = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DisableCor();
};
