#pragma once
// The mage boss's big meteor: 200 units a second along its 60-degree dive, landing at height -2 where it hurts
// the hero under it once and breaks into its ten small meteors, which hop to markings laid within 30 of the
// landing point. Then it goes back under its home and switches off.
#include <vector>

#include "bosses/skills/BossDiveAttack.h"

class MeteorBigAttack : public BossDiveAttack {
 public:
  static constexpr float Speed = 100;
  static constexpr float SmallRange = 30;

  Transform* _Parent = nullptr;
  std::vector<GameObject*> SmallMeteor;

  MeteorBigAttack() : BossDiveAttack(Speed, -2, {0.2f, 0.5f, 30}) {}

  Routine DeactiveCor();

 protected:
  void Landed() override;
};
