#pragma once
// The homing bullet: each physics step it turns towards the hero with a fixed steering weight.
#include "enemies/BulletStatus.h"

class GameObject;

class Bullet1 : public BulletStatus {
 public:
  static constexpr float Steering = 0.05f;

  GameObject* AttackEffect = nullptr;
  GameObject* Player = nullptr;
  Vector3 Dir_temp{0, 0, 0};

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};
