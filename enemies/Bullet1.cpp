/*
 * Flies like the other bullets, but bends Dir towards the hero before each Advance.
 */
#include "enemies/Bullet1.h"

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"

void Bullet1::OnEnable() { Launch(AttackEffect); }

void Bullet1::Start() {
  if (GameManager::instance) Player = GameManager::instance->Player;
}

void Bullet1::FixedUpdate() {
  if (Player) {
    Vector3 to = Player->transform.position() - transform->position();
    to.y = 0;
    Dir_temp = glm::length(to) > 0 ? glm::normalize(to) : Vector3(0);
    // A hero square to the path turns it about 2.9 degrees a step; one exactly behind does not
    // turn it.
    const Vector3 steered = Dir + Steering * Dir_temp;
    if (glm::length(steered) > 0) Dir = glm::normalize(steered);
  }
  Advance();
}

void Bullet1::OnTriggerEnter(Collider& other) { Burst(other, AttackEffect); }
