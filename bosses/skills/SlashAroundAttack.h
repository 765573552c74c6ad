#pragma once
// The knight boss's sweep: a blade across the whole disc that turns half a turn about the boss in 0.3 s,
// hurting the hero at each touch while it turns, and switches off a second later.
#include "host/scene/Component.h"

class Collider;
class GameObject;

class SlashAroundAttack : public Component {
 public:
  float damage = 0;
  GameObject* Effect = nullptr;

  void Awake() override;
  void OnEnable() override;
  // Cut short (the boss died): the turn stops with it.
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine DeactiveCor();

 private:
  Collider* _col = nullptr;
};
