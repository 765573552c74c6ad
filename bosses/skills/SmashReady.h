#pragma once
// A smash marking of the spear boss, laid under the hero at a hit frame of the smash series; when full, the
// smash strikes there.
#include "bosses/skills/BossSkillReady.h"

class SmashReady : public BossSkillReady {
 public:
  SmashReady() : BossSkillReady(Fill::Area, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
