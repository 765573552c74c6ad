#pragma once
// A spark of the spear boss's slash: from the wall where its wave burst it hops onto its marking in randomTimer
// seconds.
#include "bosses/skills/BossHopAttack.h"

class SlashDownParticleAttack : public BossHopAttack {
 public:
  Vector3 Goal_pos{0, 0, 0};
  float randomTimer = 3;
  GameObject* Parent = nullptr;

  SlashDownParticleAttack() : BossHopAttack({0.1f, 0.4f, 30}, true) {}

 protected:
  Vector3 Goal() const override { return Goal_pos; }
  float FlightTime() const override { return randomTimer; }
  Transform* Home() const override;
};
