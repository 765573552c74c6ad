#pragma once
// An orb marking of the mage boss, laid round it; when full, its orb appears there and circles the boss.
#include "bosses/skills/BossSkillReady.h"

class RotateReady : public BossSkillReady {
 public:
  GameObject* BossObj = nullptr;

  RotateReady() : BossSkillReady(Fill::Area, true) {}

 protected:
  void HandOver() override;
  void Release() override;
};
