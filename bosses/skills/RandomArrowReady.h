#pragma once
// One marking of the archer boss's diving arrows: laid at a random point near the boss, it stays there; when
// full, its arrow is loosed high above and to the left of it, diving onto it.
#include "bosses/skills/BossSkillReady.h"

class RandomArrowReady : public BossSkillReady {
 public:
  RandomArrowReady() : BossSkillReady(Fill::Area, true) {}

 protected:
  void HandOver() override;
  void Release() override;
};
