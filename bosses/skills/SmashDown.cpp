/*
 * Forwards the hit to the boss's SmashReadyStart; without a boss it does nothing.
 */
#include "bosses/skills/SmashDown.h"

#include "bosses/BossSpear.h"

void SmashDown::SmashDownHit() {
  if (_bossSpear) _bossSpear->SmashReadyStart();
}
