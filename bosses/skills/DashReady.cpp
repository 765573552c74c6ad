/*
 * Passes the marking's damage to the charge's hit volume and, on release, switches that volume on.
 */
#include "bosses/skills/DashReady.h"

#include "bosses/skills/DashAttack.h"
#include "host/scene/GameObject.h"

void DashReady::HandOver() {
  if (auto* attack = AttackEffect ? AttackEffect->GetComponent<DashAttack>() : nullptr) attack->Damage = Damage;
}

void DashReady::Release() {
  if (AttackEffect) AttackEffect->SetActive(true);
}
