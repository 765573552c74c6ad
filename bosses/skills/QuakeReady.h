#pragma once
// One lane of the mage boss's quake, radiating from the boss; when full, its shocks burst up along the lane one
// after another, 0.1 s apart, and the lane switches off after the last.
#include <vector>

#include "bosses/skills/BossSkillReady.h"

class QuakeReady : public BossSkillReady {
 public:
  // The shocks in the order they burst (they stand in for the single attack object of other markings).
  std::vector<GameObject*> Shocks;
  std::vector<Vector3> attackEffect_Ori_Pos;

  QuakeReady() : BossSkillReady(Fill::Lane, false) {}

  Routine DeActiveCor() override;

 protected:
  void HandOver() override;
  void Release() override {}
};
