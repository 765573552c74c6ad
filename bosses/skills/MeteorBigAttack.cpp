/*
 * Ends the big meteor's dive: the landing starts a coroutine that lays and shows the small
 * markings, then closes the collider and switches the meteor off.
 */
#include "bosses/skills/MeteorBigAttack.h"

#include "bosses/skills/MeteorSmallReady.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"

void MeteorBigAttack::Landed() { StartCoroutine(DeactiveCor()); }

Routine MeteorBigAttack::DeactiveCor() {
  const Vector3 at = transform->position();
  for (GameObject* small : SmallMeteor) {
    small->transform.SetParent(nullptr, true);
    if (auto* m = small->GetComponent<MeteorSmallReady>()) m->StartPos = at;
    // Laid at the boss's standing height, so that its pictures lie on the floor.
    small->transform.SetPosition(
        Vector3(at.x + Random::Range(-SmallRange, SmallRange), 1, at.z + Random::Range(-SmallRange, SmallRange)));
    // Shown only after StartPos is set, because the marking launches its meteor from StartPos as
    // it is shown.
    small->SetActive(true);
  }
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
  if (_Parent) transform->SetParent(_Parent, true);
  gameObject->SetActive(false);
}
