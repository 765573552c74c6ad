#pragma once
// One lane of the spear boss's slash fan, laid from the boss outward; when full, its slash wave sets off along
// it.
#include "bosses/skills/BossSkillReady.h"

class SlashDownReady : public BossSkillReady {
 public:
  SlashDownReady() : BossSkillReady(Fill::Lane, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
