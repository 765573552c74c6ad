#pragma once
// The crossbow's bolt: once loosed it moves one world unit along its own right-hand axis every physics step
// (a fixed distance, not scaled by the step time), and its trigger volume stops it at a wall or the hero.
// It needs a Rigidbody (kinematic) to meet the static walls.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class CrossBow;
class GameObject;

class CrossBowArrow : public Component {
 public:
  static constexpr float kStep = 1;  // world units per physics step

  CrossBow* _crossbow = nullptr;
  bool IsFly = false;
  GameObject* trailEffect = nullptr;
  GameObject* hitEffect = nullptr;  // a child at the tip until its first showing
  float damage = 0;

  // Where the spark sits on the arrow, so that every hit shows it at the tip.
  void Awake() override;
  // At rest, with the stage's damage.
  void Start() override;
  void FixedUpdate() override;
  // A wall or the hero stops it; anything else it flies through.
  void OnTriggerEnter(Collider& other) override;

 private:
  void ShowHit();

  Vector3 hitEffectAt_{0, 0, 0};
};
