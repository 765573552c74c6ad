/*
 * Places the hole 200 above the marking and lets HoleAttack do the falling.
 */
#include "bosses/skills/HoleReady.h"

#include "bosses/skills/HoleAttack.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kDropHeight = 200;
}  // namespace

void HoleReady::HandOver() {
  if (auto* attack = AttackEffect ? AttackEffect->GetComponent<HoleAttack>() : nullptr) attack->Damage = Damage;
}

void HoleReady::OnShow() {
  if (AttackEffect) AttackEffect->SetActive(false);
}

void HoleReady::Release() {
  if (!AttackEffect) return;
  Transform& hole = AttackEffect->transform;
  hole.SetParent(nullptr, true);
  hole.SetPosition(transform->position() + Vector3(0, kDropHeight, 0));
  hole.SetRotation(Math::Euler(0, 90, 0));
  // Switched on last: enabling clears IsLand, and the fall then starts from the height just set.
  AttackEffect->SetActive(true);
}
