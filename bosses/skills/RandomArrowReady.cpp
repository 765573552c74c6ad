#include "bosses/skills/RandomArrowReady.h"

#include "bosses/skills/RandomArrowAttack.h"
#include "host/scene/GameObject.h"

void RandomArrowReady::HandOver() {
  if (auto* arrow = AttackEffect ? AttackEffect->GetComponent<RandomArrowAttack>() : nullptr) arrow->Damage = Damage;
}

void RandomArrowReady::Release() {
  if (!AttackEffect) return;
  // 100 to the left and 100 * sqrt(3) up: the 60-degree dive ends on the marking.
  // The arrow of the last volley may still stand where it fell.
  AttackEffect->SetActive(false);
  Transform& arrow = AttackEffect->transform;
  arrow.SetParent(nullptr, true);
  arrow.SetPosition(transform->position() + Vector3(-100, 100 * 1.7320508f, 0));
  arrow.SetRotation(Math::Euler(0, 0, 30));
  AttackEffect->SetActive(true);
}
