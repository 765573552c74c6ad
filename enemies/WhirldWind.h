#pragma once
// The whirlwind a whirl spearman spins up at its dash: it lives one second and hurts the hero at every entry.
#include "host/scene/Component.h"

class GameObject;

class WhirldWind : public Component {
 public:
  static constexpr float LifeTime = 1;

  GameObject* parnet_Enemy = nullptr;
  float Damage = 0;

  // Reads the spearman's damage once, when the whirlwind is first shown: by then it is the stage's.
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine DeActiveCor();
};
