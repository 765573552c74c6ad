/*
 * Supplies simple enemies and a boss that enter the manager's list and count and report their
 * deaths to the battle code. A test spawns a wave, then kills it through the ordinary damage call.
 */
#include "tests/battle/StandIns.h"

#include <string>

#include "battle/GameManager.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

void StandInEnemy::EnemyGetDamageChild(float _damage) {
  CurHP -= _damage;
  if (CurHP > 0) return;
  // Set before the report, so that IsDead() already answers true while the death is handled.
  dead_ = true;
  ReportDeath();
}

void StandInBoss::OnEnable() {
  GameManager* gm = GameManager::instance;
  gm->EnemyList.push_back(gameObject);
  gm->EnemyCount += 1;
}

void StandInBoss::Die() { GameManager::instance->BossWin(); }

Prefab StandInBossTemplate() {
  return {"TestBoss", [](GameObject& root) {
            root.tag = "Boss";
            root.transform.localPosition = Vector3(0, 1, 8);
            root.AddComponent<StandInBoss>();
          }};
}

std::vector<GameObject*> SpawnStandInWave(GameManager& gm, int count) {
  std::vector<GameObject*> wave;
  for (int i = 0; i < count; ++i) {
    GameObject* body = GameObject::Create("Enemy" + std::to_string(i));
    body->tag = "AI";
    // Bodies stand 4 apart from x = -8, so five reach x = 8.
    body->transform.SetPosition(Vector3(-8 + 4 * i, 1, 12));
    body->AddComponent<SphereCollider>();
    auto* enemy = body->AddComponent<StandInEnemy>();
    enemy->MaxHP = enemy->CurHP = 100;
    enemy->HPBar = GameObject::Create("HPBar" + std::to_string(i));
    gm.EnemyList.push_back(body);
    wave.push_back(body);
  }
  // Taken from the whole list, so enemies listed earlier stay counted.
  gm.EnemyCount = static_cast<int>(gm.EnemyList.size());
  return wave;
}

void KillListedEnemies(GameManager& gm) {
  // A copy: each kill takes the enemy off the list.
  const std::vector<GameObject*> listed = gm.EnemyList;
  for (GameObject* enemy : listed) enemy->GetComponent<AI>()->EnemyGetDamage(1e9f);
}
