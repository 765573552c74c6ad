#pragma once
// A small-meteor marking of the mage boss: laid by the big meteor round its landing point, it launches its
// small meteor from there as it is shown, and its fill completes as the meteor lands on it.
#include "bosses/skills/BossSkillReady.h"

class MeteorSmallReady : public BossSkillReady {
 public:
  Vector3 StartPos{0, 0, 0};

  MeteorSmallReady() : BossSkillReady(Fill::Area, true) {}

 protected:
  void HandOver() override;
  void OnShow() override;
  void Release() override {}
};
