/*
 * Flies one reusable missile: OnEnable gathers the trails and picks Target, FixedUpdate steers
 * toward it, and OnTriggerEnter deals the damage and calls Explode. A flight ends by switching the
 * object off, not by destroying it, so the next activation can start it again.
 */
#include "player/dragonMissile.h"

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "player/BuffHit.h"
#include "player/PlayerMove.h"
#include "player/Replay.h"

void dragonMissile::OnEnable() {
  // The trails were left behind at the last burst: gather them again.
  for (GameObject* trail : Trail) {
    if (!trail) continue;
    trail->SetActive(false);
    trail->transform.SetParent(transform, false);
    trail->transform.localPosition = Vector3(0);
    trail->SetActive(true);
  }
  const GameManager* game = GameManager::instance;
  if (!game || game->EnemyList.empty()) {
    Target = nullptr;
    gameObject->SetActive(false);
    return;
  }
  Target = game->EnemyList.front();
}

void dragonMissile::FixedUpdate() {
  if (!Target || !Target->activeInHierarchy()) {
    gameObject->SetActive(false);
    return;
  }
  const Vector3 offset = Target->transform.position() - transform->position();
  // On top of the target there is no direction to normalize, so the last Dir is kept.
  if (glm::length(offset) > 0) Dir = glm::normalize(offset);
  transform->Translate(Dir * kStep, Space::World);
}

void dragonMissile::OnTriggerEnter(Collider& other) {
  GameObject* obj = other.gameObject;
  const bool wall = obj->CompareTag("Wall");
  const PlayerMove* hero = PlayerMove::instance;
  // The missile carries half the hero's Damage, so 30 becomes 15.
  const bool hit = hero && BuffHit(obj, hero->Damage * 0.5f);
  if (hit || wall) Explode();
}

void dragonMissile::Explode() {
  if (effect) {
    // The burst plays where the missile is now, not where it last burst.
    effect->transform.SetParent(nullptr);
    effect->transform.SetPosition(transform->position());
    Replay(effect);
  }
  // Detached before the switch-off below, which would otherwise hide the trails with the missile.
  for (GameObject* trail : Trail)
    if (trail) trail->transform.SetParent(nullptr);
  gameObject->SetActive(false);
}
