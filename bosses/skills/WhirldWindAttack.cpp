/*
 * Starts its lifetime at each enabling, pulls the hero level across the floor every frame and
 * hurts on touch. The hero is looked up in Start; without one the pull is skipped.
 */
#include "bosses/skills/WhirldWindAttack.h"

#include <glm/geometric.hpp>

#include "enemies/markings/HurtPlayer.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

void WhirldWindAttack::OnEnable() { StartCoroutine(DisactiveCor()); }

void WhirldWindAttack::Start() {
  if (PlayerMove::instance) Player = PlayerMove::instance->gameObject;
}

Routine WhirldWindAttack::DisactiveCor() {
  co_await WaitForSeconds{LifeTime};
  gameObject->SetActive(false);
}

void WhirldWindAttack::Update() {
  if (!Player) return;
  Vector3 towards = transform->position() - Player->transform.position();
  towards.y = 0;
  // This close there is no usable direction, and normalising a zero vector would give NaN.
  if (glm::length(towards) < 1e-4f) return;
  Dir = glm::normalize(towards);
  Player->transform.Translate(Dir * (Pull * Time::deltaTime()), Space::World);
}

void WhirldWindAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, damage, gameObject); }
