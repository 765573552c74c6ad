/*
 * Decides whether a touched object can be struck, works out the combo's extra damage and hands the
 * total to the component that matches the kind of target.
 */
#include "player/SwordHit.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "bosses/BossMove.h"
#include "enemies/AI.h"
#include "host/scene/GameObject.h"

SwordTarget SwordTargetOf(GameObject* obj, const std::vector<GameObject*>& HitEnemyList) {
  if (!obj || std::find(HitEnemyList.begin(), HitEnemyList.end(), obj) != HitEnemyList.end()) return SwordTarget::None;
  if (obj->CompareTag("AI")) return SwordTarget::Enemy;
  if (obj->CompareTag("Boss")) return SwordTarget::Boss;
  return SwordTarget::None;
}

float ComboBonus() {
  const GameManager* game = GameManager::instance;
  // The division is done in whole numbers before the cast, so a combo of 14 adds 2 and one of 4
  // adds nothing.
  return game ? static_cast<float>(game->ComboInt / 5) : 0.0f;
}

void DealSwordDamage(GameObject* obj, SwordTarget target, float damage) {
  if (target == SwordTarget::Enemy) {
    if (AI* enemy = obj->GetComponent<AI>()) enemy->EnemyGetDamage(damage);
  } else if (target == SwordTarget::Boss) {
    if (BossMove* boss = obj->GetComponent<BossMove>()) boss->BossGetDamage(damage);
  }
}
