#include "player/CTRWeapon.h"

#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "player/BuffHit.h"
#include "player/PlayerMove.h"

void CTRWeapon::Start() {
  if (HitEffect) HitEffect->SetActive(false);
}

void CTRWeapon::OnTriggerEnter(Collider& other) {
  PlayerMove* hero = PlayerMove::instance;
  GameObject* target = other.gameObject;
  if (!hero || !(target->CompareTag("AI") || target->CompareTag("Boss"))) return;
  if (HitEffect) HitEffect->SetActive(false);
  hero->AttackEffect(false);
  BuffHit(target, hero->Damage);
  if (!HitEffect) return;
  HitEffect->transform.SetPosition(other.transform->position());
  // Left in the world, so the spark stays where the blade struck while the ring spins on.
  HitEffect->transform.SetParent(nullptr);
  HitEffect->SetActive(true);
}
