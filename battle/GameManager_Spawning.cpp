// Filling the arena: bullet pools, waves and traps.
#include "battle/GameManager.h"
#include "host/scene/GameObject.h"

// The bullet pools are built here when the ranged enemies land; until then there are none.
void GameManager::MakeBullets() {}

// Waves are cloned here when the enemy roster lands; until then every wave is empty.
void GameManager::EnemyBulletSpawnManage(int32_t /*Enemynum*/) {}

// The saws and crossbows of the stage are cloned here when the traps land.
void GameManager::ObstacleSpawn() {}

// The traps are placed anew here when the traps land.
void GameManager::ObstacleRandPos() {}

void GameManager::ObstacleOnOff(bool isOn) {
  for (GameObject* saw : sawList) saw->SetActive(isOn);
  for (GameObject* crossbow : crossbowList) crossbow->SetActive(isOn);
}
