// What the combatants report while a small stage is fought: kills, hits and dropped keys.
#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/AI.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"
#include "progress/DataManager.h"

namespace {
// The burst at a ring pool's cursor, switched off (so that switching it on restarts it) and moved to `at`.
GameObject* TakeBurst(const std::vector<GameObject*>& pool, int32_t& cursor, Vector3 at) {
  if (pool.empty()) return nullptr;
  GameObject* burst = pool[static_cast<std::size_t>(cursor) % pool.size()];
  cursor = static_cast<int32_t>((static_cast<std::size_t>(cursor) + 1) % pool.size());
  burst->SetActive(false);
  burst->transform.SetPosition(at);
  return burst;
}
}  // namespace

void GameManager::EnemyOneDead(GameObject* oneEnemy) {
  // Only a listed enemy is paid: two hit volumes in one step, or a hit on the frame it dies, report a kill that
  // was already paid and counted, and a second count would start the wave clear twice.
  const auto listed = std::find(EnemyList.begin(), EnemyList.end(), oneEnemy);
  if (!oneEnemy || listed == EnemyList.end() || !DataManager::instance) return;
  DataManager& data = *DataManager::instance;
  // The purse is saved at the next wave clear, defeat or boss victory.
  data.AddMoney(data.StageIndex + 10);
  money_int += data.StageIndex + 10;
  GameObject* burst = TakeBurst(EnemyDeadEffect, enemyDeadEffect_index, oneEnemy->transform.position());
  if (AI* enemy = oneEnemy->GetComponent<AI>(); enemy && enemy->HPBar) enemy->HPBar->SetActive(false);
  EnemyList.erase(listed);
  EnemyCount -= 1;
  if (EnemyCount <= 0) StartCoroutine(GoToNextStageCor());
  if (burst) burst->SetActive(true);
}

void GameManager::EnemyGetHit(GameObject* oneEnemy) {
  if (!oneEnemy) return;
  if (GameObject* burst = TakeBurst(EnemyHitEffect, enemyHitEffect_index, oneEnemy->transform.position()))
    burst->SetActive(true);
}

void GameManager::GetKeyEffect(GameObject* _obj) {
  keyCount += 1;
  if (!KeyEffect || !_obj) return;
  KeyEffect->SetActive(false);
  Tweens::Kill(KeyEffect);
  KeyEffect->transform.SetPosition(_obj->transform.position());
  KeyEffect->SetActive(true);
  // Where the hero stands now: the key does not chase a hero who runs on.
  if (Player) MoveTo(&KeyEffect->transform, Player->transform.position(), 1);
}
