#pragma once
// A shot of the mage boss's burst: it drifts slowly for Timer seconds (0 to 2) in a random direction, then
// speeds up ever faster along it until it meets the hero or a wall. A shot whose direction came out as zero
// stays where it was loosed.
#include "bosses/skills/BossFlyingAttack.h"
#include "host/core/Math.h"

class BurstAttack : public BossFlyingAttack {
 public:
  Vector3 Dir{0, 0, 0};
  float Timer = 0;
  float TImer_temp = 0;
  float Speed = 0;

  void OnEnable() override;
  void FixedUpdate() override;
};
