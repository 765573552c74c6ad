/*
 * Carries a shot from activation to its end: Launch arms the blast and starts the life timer,
 * Advance moves the bullet, and Burst or LifeCor switches it off.
 */
#include "enemies/BulletStatus.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/Bullet0Effect.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void BulletStatus::Launch(GameObject* blast) {
  if (blast)
    if (auto* effect = blast->GetComponent<Bullet0Effect>()) effect->Damage = Damage;
  if (GameManager* game = GameManager::instance) game->BulletList.push_back(gameObject);
  StartCoroutine(LifeCor());
}

Routine BulletStatus::LifeCor() {
  co_await WaitForSeconds{BulletLifeTime};
  if (GameManager* game = GameManager::instance) {
    auto& flying = game->BulletList;
    // Removes every entry for this bullet, not just the first.
    flying.erase(std::remove(flying.begin(), flying.end(), gameObject), flying.end());
  }
  gameObject->SetActive(false);
}

void BulletStatus::Advance() { transform->Translate(Dir * Speed * Time::deltaTime()); }

void BulletStatus::Burst(Collider& other, GameObject* blast) {
  if (!other.CompareTag("Player") && !other.CompareTag("Wall")) return;
  if (blast) {
    // Detached before the bullet is switched off, because a child of an inactive object is
    // inactive too.
    blast->transform.SetParent(nullptr, true);
    blast->SetActive(true);
  }
  gameObject->SetActive(false);
}
