#include "bosses/skills/MeteorReady.h"

#include "bosses/skills/MeteorBigAttack.h"
#include "host/scene/GameObject.h"

void MeteorReady::HandOver() {
  if (auto* meteor = AttackEffect ? AttackEffect->GetComponent<MeteorBigAttack>() : nullptr) meteor->Damage = Damage;
}

void MeteorReady::Release() {
  if (!AttackEffect) return;
  // 30 to the left and 30 * sqrt(3) up: the 60-degree dive ends on the marking.
  AttackEffect->SetActive(false);
  Transform& meteor = AttackEffect->transform;
  meteor.SetParent(nullptr, true);
  meteor.SetPosition(transform->position() + Vector3(-30, 30 * 1.7320508f, 0));
  AttackEffect->SetActive(true);
}
