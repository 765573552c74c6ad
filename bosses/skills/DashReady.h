#pragma once
// The knight boss's charge marking: a lane ahead of the boss that fills along its length; when full, the
// charge's hit volume rides out with the boss.
#include "bosses/skills/BossSkillReady.h"

class DashReady : public BossSkillReady {
 public:
  DashReady() : BossSkillReady(Fill::Lane, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
