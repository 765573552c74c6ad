// What the combatants report while a small stage is fought, and the boss's arrival.
#include "battle/GameManager.h"
#include "host/scene/GameObject.h"

// The kill is paid and counted here, and the last one clears the wave, when kills land.
void GameManager::EnemyOneDead(GameObject* /*oneEnemy*/) {}

// The pooled hit burst plays here when the kill and hit bursts land.
void GameManager::EnemyGetHit(GameObject* /*oneEnemy*/) {}

// The key is counted and flies to the hero here when roulette keys land.
void GameManager::GetKeyEffect(GameObject* /*_obj*/) {}

// The warning banner pops in here when the boss's arrival lands.
void GameManager::BossAppearWarn() {}

// The warning banner shrinks away here when the boss's arrival lands.
void GameManager::BossAppearWarnOff() {}

void GameManager::BossSpawn(int32_t bossindex) {
  if (bossindex < 0 || bossindex >= static_cast<int>(BossTemplate.size())) return;
  BossTemp = Instantiate(BossTemplate[bossindex]);
}
