#pragma once
// The archer boss's ultimate marking: a disc round the boss that fills evenly, then looses six volleys of 24
// curling arrows half a second apart, each volley turned 10 degrees further, and only then switches off.
#include <vector>

#include "bosses/skills/BossSkillReady.h"

class UltArrow : public BossSkillReady {
 public:
  static constexpr int Volleys = 6;
  static constexpr float VolleyInterval = 0.5f;

  // The 144 arrows, volley by volley (they stand in for the single attack object of other markings).
  std::vector<GameObject*> Arrows;

  UltArrow() : BossSkillReady(Fill::Area, true) { fillEase_ = Ease::Linear; }

  // The volleys, then off 0.1 s after the last one's wait.
  Routine DeActiveCor() override;

 protected:
  void HandOver() override;
  void Release() override {}
};
