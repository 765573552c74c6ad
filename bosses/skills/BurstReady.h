#pragma once
// The mage boss's burst marking, a disc round the boss; when full, its twenty shots leave from its centre.
#include <vector>

#include "bosses/skills/BossSkillReady.h"

class BurstReady : public BossSkillReady {
 public:
  static constexpr int ShotCount = 20;

  // The shots, cloned by the boss at its skill set-up (they stand in for the single attack object of other
  // markings).
  std::vector<GameObject*> Shots;

  BurstReady() : BossSkillReady(Fill::Area, false) {}

 protected:
  void HandOver() override;
  void Release() override;
};
