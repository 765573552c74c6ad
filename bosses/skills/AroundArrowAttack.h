#pragma once
// One arrow of the archer boss's ring: it flies outward along its lane's heading at Speed until it meets the
// hero or a wall.
#include "bosses/skills/BossFlyingAttack.h"
#include "host/core/Math.h"

class AroundArrowAttack : public BossFlyingAttack {
 public:
  float Speed = 30;
  // Set by its lane at each release.
  Vector3 Dir{0, 0, 1};

  void FixedUpdate() override;
};
