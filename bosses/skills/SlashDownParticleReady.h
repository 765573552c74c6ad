#pragma once
// The marking a spark of the spear boss's slash hops onto; it fills over the spark's own flight time and goes
// back under its home when done.
#include "bosses/skills/BossSkillReady.h"

class SlashDownParticleReady : public BossSkillReady {
 public:
  GameObject* Parent = nullptr;

  SlashDownParticleReady() : BossSkillReady(Fill::Area, false) {}

  Routine DeActiveCor() override;

 protected:
  void HandOver() override {}
  void Release() override {}
};
