#pragma once
// A shock of the mage boss's quake: it bursts from the ground where it stands; its collider is open for 0.1 s
// and hurts the hero over it once. The template's timer puts it back under its lane.
#include "host/scene/Component.h"

class Collider;

class QuakeAttack : public Component {
 public:
  float damage = 0;
  Collider* _col = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();
};
