#pragma once
// The burning ground a circle marking leaves: hurts a player inside at most once a second, and is gone 8 seconds
// after it was laid: switched off when its marking keeps it for the next blast (Reused), else destroyed.
#include "host/scene/Component.h"

class Collider;

class ExplosionRemain : public Component {
 public:
  float Damage = 0;
  Collider* _col = nullptr;
  WaitForSeconds waittime{1};
  bool Reused = false;

  void Awake() override;
  // Each time it is laid, the first time included.
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();
  Routine TriggerCor();
};
