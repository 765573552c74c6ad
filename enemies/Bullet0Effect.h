#pragma once
// A bullet's blast: it is what hurts, once, in its first 0.1 s; after a second more it goes back under its
// bullet.
#include "host/scene/Component.h"

class GameObject;

class Bullet0Effect : public Component {
 public:
  GameObject* Parent = nullptr;
  float Damage = 0;

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine BlastCor();
};
