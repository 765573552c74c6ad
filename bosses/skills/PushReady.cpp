#include "bosses/skills/PushReady.h"

#include "bosses/skills/PushAttack.h"
#include "bosses/skills/PushSubAttack.h"
#include "host/scene/GameObject.h"

void PushReady::HandOver() {
  if (auto* wave = AttackEffect ? AttackEffect->GetComponent<PushAttack>() : nullptr) {
    wave->Damage = Damage;
    wave->Parent = gameObject;
  }
  if (auto* sub = subAttackEffect ? subAttackEffect->GetComponent<PushSubAttack>() : nullptr) sub->Damage = Damage;
}

void PushReady::Release() {
  if (!AttackEffect) return;
  // The wave takes the lane's orientation and leaves it, so the boss turning does not turn it.
  Transform& wave = AttackEffect->transform;
  wave.localRotation = Quaternion(1, 0, 0, 0);
  wave.SetPosition(transform->position());
  wave.SetParent(nullptr, true);
  AttackEffect->SetActive(true);
}
