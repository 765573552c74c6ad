/*
 * Polls a sphere for the hero from a coroutine started whenever the field is switched on.
 */
#include "bosses/skills/HoleEffect.h"

#include "host/physics/Physics.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

void HoleEffect::Awake() {
  const auto* sphere = GetComponent<SphereCollider>();
  Size_Col = transform->localScale.x * (sphere ? sphere->radius : 1);
  _col.reserve(16);
}

void HoleEffect::OnEnable() { StartCoroutine(DamageCor()); }

Routine HoleEffect::DamageCor() {
  // The wait comes before the check, so a fresh field gives the hero a second to step out; with an
  // 8 s life it checks at 1, 2 and so on up to 8 s.
  for (float lived = 0; lived < Life; lived += waittime.seconds) {
    co_await waittime;
    Physics::OverlapSphere(transform->position(), Size_Col, _col);
    for (Collider* c : _col) {
      if (!c->gameObject->CompareTag("Player")) continue;
      if (auto* hero = c->gameObject->GetComponentInParent<PlayerMove>()) hero->PlayerGetDamage(Damage, gameObject);
    }
  }
  gameObject->SetActive(false);
}
