/*
 * Advances the arrow by a fixed length per step, using the heading from before that step's turn.
 */
#include "bosses/skills/UltArrowAttack.h"

#include <cmath>

#include "host/scene/GameObject.h"

void UltArrowAttack::FixedUpdate() {
  const float h = Heading * Math::Deg2Rad;
  transform->Translate(Vector3(std::sin(h), 0, std::cos(h)) * StepLength, Space::World);
  Heading += StepTurn;
  transform->SetRotation(Math::Euler(0, Heading, 0));
}
