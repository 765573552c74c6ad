/*
 * Turns the offset set by the marking into a level unit direction at each enabling, and draws a
 * new speed.
 */
#include "bosses/skills/WhirldWindParticle.h"

#include <glm/geometric.hpp>

#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"

void WhirldWindParticle::OnEnable() {
  BossFlyingAttack::OnEnable();
  dir.y = 0;
  // A spark already at the centre gets a zero direction and stays put.
  dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : Vector3(0);
  speed = static_cast<float>(Random::Range(20, 40));
}

void WhirldWindParticle::FixedUpdate() { transform->Translate(dir * (Time::deltaTime() * speed), Space::World); }
