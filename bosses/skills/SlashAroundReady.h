#pragma once
// The knight boss's sweep marking: a disc around the boss; when full, the sweep swings.
#include "bosses/skills/BossSkillReady.h"

class SlashAroundReady : public BossSkillReady {
 public:
  SlashAroundReady() : BossSkillReady(Fill::Area, false) {}

 protected:
  void HandOver() override;
  void OnShow() override;
  void Release() override;
};
