#pragma once
// A plain hit volume of the push lanes: it hurts the hero at each touch.
#include "host/scene/Component.h"

class PushSubAttack : public Component {
 public:
  float Damage = 0;

  void OnTriggerEnter(Collider& other) override;
};
