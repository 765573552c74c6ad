#pragma once
// The archer boss's fan marking: the spread of its ten arrows ahead of it. It only announces: the boss
// looses the arrows itself when the fill is full.
#include "bosses/skills/BossSkillReady.h"

class SpreadReady : public BossSkillReady {
 public:
  SpreadReady() : BossSkillReady(Fill::Area, false) {}

 protected:
  void HandOver() override {}
  void Release() override {}
};
