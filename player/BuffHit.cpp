/*
 * Passes the sword's target check an empty list, so no earlier hit rules obj out.
 */
#include "player/BuffHit.h"

#include <vector>

#include "player/SwordHit.h"

bool BuffHit(GameObject* obj, float damage) {
  static const std::vector<GameObject*> kNoHitList;
  const SwordTarget target = SwordTargetOf(obj, kNoHitList);
  if (target == SwordTarget::None) return false;
  DealSwordDamage(obj, target, damage);
  return true;
}
