#pragma once
// The burning ground a circle marking leaves: hurts a player inside at most once a second, and is destroyed
// 8 seconds after it was made.
#include "host/scene/Component.h"

class Collider;

class ExplosionRemain : public Component {
 public:
  float Damage = 0;
  Collider* _col = nullptr;
  WaitForSeconds waittime{1};

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();
  Routine TriggerCor();
};
