/*
 * Draws a new heading and drift time at each showing, then moves the shot in two phases.
 */
#include "bosses/skills/BurstAttack.h"

#include <glm/geometric.hpp>

#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"

void BurstAttack::OnEnable() {
  BossFlyingAttack::OnEnable();
  const Vector3 d(static_cast<float>(Random::Range(-10, 10)), 0, static_cast<float>(Random::Range(-10, 10)));
  Dir = glm::length(d) > 0 ? glm::normalize(d) : Vector3(0);
  Timer = Random::Range(0.0f, 2.0f);
  TImer_temp = 0;
  Speed = 0;
}

void BurstAttack::FixedUpdate() {
  transform->Translate(Dir * (Speed * Time::deltaTime()), Space::Self);
  TImer_temp += Time::deltaTime();
  // With Timer at 1.5 the speed is 1.5 for the first 1.5 s; after that the growing elapsed time is
  // added at each step, so the gain itself rises.
  if (TImer_temp < Timer)
    Speed = Timer;
  else
    Speed += TImer_temp;
}
