/*
 * Builds a stage for single enemies: a kinematic hero with 1000 health, and clones of the game's
 * own templates given fixed timings and damage. Hits then show as the gap between the hero's MaxHP
 * and CurHP.
 */
#include "tests/enemies/KindArena.h"

#include "content/enemies/EnemyTemplates.h"
#include "enemies/AI.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"

KindArena::KindArena() {
  player->transform.SetPosition({0, 1, 0});
  player->AddComponent<Rigidbody>()->isKinematic = true;
  player->AddComponent<CapsuleCollider>();
  target = player->AddComponent<PlayerMove>();
  target->MaxHP = target->CurHP = 1000;
  FillEnemyTemplates(*game);
}

GameObject* KindArena::Place(GameManager::monster which, Vector3 at, float damage) {
  GameObject* obj = Instantiate(game->Enemys[which]);
  obj->transform.SetPosition(at);
  AI* enemy = obj->GetComponent<AI>();
  enemy->HPBar = w.Make("HPBar");
  enemy->CooltimeImage = enemy->HPBar->AddComponent<Image>();
  enemy->Damage = damage;
  enemy->AttackCoolTime = 1;
  enemy->AttackBetweenTimer = 0.5f;
  // Tests that want a stagger lower this to 0 before they hit the clone.
  enemy->Indurance = 100;
  return obj;
}

void KindArena::MakeBullets() {
  // Set before the pools are filled, because the pooled bullets become its children.
  game->BulletParent = w.Make("Bullets");
  game->MakeBullets();
  for (GameObject* bullet : game->BulletList) bullet->SetActive(false);
  game->BulletList.clear();
}

float KindArena::Taken() {
  target->isInvincible = false;
  return target->MaxHP - target->CurHP;
}
