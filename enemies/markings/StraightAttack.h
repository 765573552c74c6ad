#pragma once
// One hit piece of a knight's line strike: each activation opens its trigger volume for 0.1 s. The piece stays
// active until its owner hides it; the owner sets Damage and places it before activating it.
#include "host/scene/Component.h"

class Collider;

class StraightAttack : public Component {
 public:
  Collider* _col = nullptr;
  float Damage = 0;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeActiveCor();
};
