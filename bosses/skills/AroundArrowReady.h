#pragma once
// One lane of the archer boss's ring, laid from the boss outward along its heading; when full, its arrow sets
// off along it.
#include "bosses/skills/BossSkillReady.h"

class AroundArrowReady : public BossSkillReady {
 public:
  AroundArrowReady() : BossSkillReady(Fill::Lane, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
