#pragma once
// The straight bullet.
#include "enemies/BulletStatus.h"

class GameObject;

class Bullet0 : public BulletStatus {
 public:
  // The blast, a child carrying Bullet0Effect.
  GameObject* AttackEffect = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};
