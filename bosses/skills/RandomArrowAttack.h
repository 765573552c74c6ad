#pragma once
// A diving arrow of the archer boss: 600 units a second along its 60-degree dive, landing at height -2; its
// collider opens for 0.1 s there and hurts the hero under it once.
#include "bosses/skills/BossDiveAttack.h"

class RandomArrowAttack : public BossDiveAttack {
 public:
  static constexpr float Speed = 300;

  RandomArrowAttack() : BossDiveAttack(Speed, -2, {0.2f, 0.5f, 30}) {}

  Routine DeactiveCor();

 protected:
  void Landed() override;
};
