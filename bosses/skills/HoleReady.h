#pragma once
// The knight boss's falling-hole marking: laid where the hero stood, it stays there; when full, the hole is
// dropped from high above it.
#include "bosses/skills/BossSkillReady.h"

class HoleReady : public BossSkillReady {
 public:
  HoleReady() : BossSkillReady(Fill::Area, true) {}

 protected:
  void HandOver() override;
  // A hole still sinking from the last fall goes; its field stays.
  void OnShow() override;
  void Release() override;
};
