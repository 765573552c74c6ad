#pragma once
// A spark of the spear boss's whirlwind: it flies straight at the whirlwind's centre at 20 to 39 units a second
// until it meets the hero or the boss; walls do not stop it.
#include "bosses/skills/BossFlyingAttack.h"
#include "host/core/Math.h"

class WhirldWindParticle : public BossFlyingAttack {
 public:
  Vector3 dir{0, 0, 1};
  float speed = 20;

  WhirldWindParticle() : BossFlyingAttack("Boss") {}

  void OnEnable() override;
  void FixedUpdate() override;
};
