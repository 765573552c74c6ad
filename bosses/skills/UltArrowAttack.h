#pragma once
// An arrow of the archer boss's ultimate: every physics step it moves half a unit along its heading and then
// turns it a degree clockwise, curling outward in a spiral, until it meets the hero or a wall.
#include "bosses/skills/BossFlyingAttack.h"

class UltArrowAttack : public BossFlyingAttack {
 public:
  static constexpr float StepLength = 0.5f;
  static constexpr float StepTurn = 1;

  // Set by the marking at each volley: degrees from +z towards +x.
  float Heading = 0;

  void FixedUpdate() override;
};
