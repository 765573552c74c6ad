#pragma once
// The spear boss's whirlwind: for 3 s it drags the hero towards itself at 1 unit a second, touching or not, and
// hurts them at each touch.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class GameObject;

class WhirldWindAttack : public Component {
 public:
  static constexpr float LifeTime = 3;
  static constexpr float Pull = 1;

  float damage = 0;
  GameObject* Player = nullptr;
  Vector3 Dir{0, 0, 0};

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DisactiveCor();
};
