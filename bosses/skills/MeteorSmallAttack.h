#pragma once
// A small meteor of the mage boss: it hops from the big meteor's landing point onto its marking in 2 s.
#include "bosses/skills/BossHopAttack.h"

class MeteorSmallAttack : public BossHopAttack {
 public:
  // Its marking: where it lands and comes back to.
  Transform* _Parent = nullptr;

  MeteorSmallAttack() : BossHopAttack({0.1f, 0.4f, 30}, false) {}

 protected:
  Vector3 Goal() const override;
  float FlightTime() const override { return 2; }
  Transform* Home() const override { return _Parent; }
};
