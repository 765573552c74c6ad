/*
 * Closes the arrow's collider 0.1 s after landing; the arrow itself stays switched on.
 */
#include "bosses/skills/RandomArrowAttack.h"

#include "host/physics/Collider.h"

void RandomArrowAttack::Landed() { StartCoroutine(DeactiveCor()); }

Routine RandomArrowAttack::DeactiveCor() {
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
}
