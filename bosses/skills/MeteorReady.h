#pragma once
// The mage boss's big meteor marking: laid under the hero, it stays there; when full, the meteor is loosed
// high above and to the left of it, diving onto it.
#include "bosses/skills/BossSkillReady.h"

class MeteorReady : public BossSkillReady {
 public:
  MeteorReady() : BossSkillReady(Fill::Area, true) {}

 protected:
  void HandOver() override;
  void Release() override;
};
