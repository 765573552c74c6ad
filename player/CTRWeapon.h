#pragma once
// One spinning blade: every time its volume enters an enemy or a boss it deals the hero's damage with the weak
// hit feedback. It keeps no hit list, so it hits again on each pass.
#include "host/scene/Component.h"

class CTRWeapon : public Component {
 public:
  GameObject* HitEffect = nullptr;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};
