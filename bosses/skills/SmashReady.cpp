/*
 * Gives the smash its damage, then on release moves it to the marking and detaches it.
 */
#include "bosses/skills/SmashReady.h"

#include "bosses/skills/SmashDownAttack.h"
#include "host/scene/GameObject.h"

void SmashReady::HandOver() {
  if (auto* smash = AttackEffect ? AttackEffect->GetComponent<SmashDownAttack>() : nullptr) smash->damage = Damage;
}

void SmashReady::Release() {
  if (!AttackEffect) return;
  // Off first, so that switching on runs the smash's OnEnable again even if it was still active.
  AttackEffect->SetActive(false);
  AttackEffect->transform.SetPosition(transform->position());
  AttackEffect->transform.SetParent(nullptr, true);
  AttackEffect->SetActive(true);
}
