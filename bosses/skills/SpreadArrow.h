#pragma once
// One arrow of the archer boss's fan: it flies straight along Dir at Speed until it meets the hero or a wall.
#include "bosses/skills/BossFlyingAttack.h"
#include "host/core/Math.h"

class SpreadArrow : public BossFlyingAttack {
 public:
  Vector3 Dir{0, 0, 1};
  float Speed = 30;

  void FixedUpdate() override;
};
