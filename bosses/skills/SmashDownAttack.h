#pragma once
// A smash of the spear boss: its collider is open for 0.1 s where it strikes and hurts the hero at each touch.
// The template's timer puts it back under its marking.
#include "host/scene/Component.h"

class Collider;

class SmashDownAttack : public Component {
 public:
  float damage = 0;
  Collider* _col = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();
};
