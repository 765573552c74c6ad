/*
 * Hands the orb its damage and the boss to circle, then looses it from the marking's place.
 */
#include "bosses/skills/RotateReady.h"

#include "bosses/skills/RotateAttack.h"
#include "host/scene/GameObject.h"

void RotateReady::HandOver() {
  if (auto* orb = AttackEffect ? AttackEffect->GetComponent<RotateAttack>() : nullptr) {
    orb->BossObj = BossObj;
    orb->damage = Damage;
  }
}

void RotateReady::Release() {
  if (!AttackEffect) return;
  // Off first, so that OnEnable runs again even if the orb is still out.
  AttackEffect->SetActive(false);
  AttackEffect->transform.SetParent(nullptr, true);
  AttackEffect->transform.SetPosition(transform->position());
  AttackEffect->SetActive(true);
}
