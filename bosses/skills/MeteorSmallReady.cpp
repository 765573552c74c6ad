/*
 * Makes itself the small meteor's goal and home, and launches it on showing rather than on
 * filling, so the hop runs while the marking fills.
 */
#include "bosses/skills/MeteorSmallReady.h"

#include "bosses/skills/MeteorSmallAttack.h"
#include "host/scene/GameObject.h"

void MeteorSmallReady::HandOver() {
  if (auto* meteor = AttackEffect ? AttackEffect->GetComponent<MeteorSmallAttack>() : nullptr) {
    meteor->Damage = Damage;
    meteor->_Parent = transform;
  }
}

void MeteorSmallReady::OnShow() {
  if (!AttackEffect) return;
  AttackEffect->SetActive(false);
  AttackEffect->transform.SetParent(nullptr, true);
  AttackEffect->transform.SetPosition(StartPos);
  AttackEffect->SetActive(true);
}
