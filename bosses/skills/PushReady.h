#pragma once
// One lane of the knight boss's push waves, radiating from the boss; when full, its wave sets off outward
// along the lane. `subAttackEffect` hurts the hero who stands at the boss's feet while the lane is up.
#include "bosses/skills/BossSkillReady.h"

class PushReady : public BossSkillReady {
 public:
  GameObject* subAttackEffect = nullptr;

  PushReady() : BossSkillReady(Fill::Lane, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
