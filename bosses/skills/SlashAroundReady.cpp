#include "bosses/skills/SlashAroundReady.h"

#include "bosses/skills/SlashAroundAttack.h"
#include "host/scene/GameObject.h"

void SlashAroundReady::HandOver() {
  if (auto* attack = AttackEffect ? AttackEffect->GetComponent<SlashAroundAttack>() : nullptr) attack->damage = Damage;
}

// The blade starts on one side of the boss, upright about the vertical, ready to swing half a turn.
void SlashAroundReady::OnShow() {
  if (AttackEffect) AttackEffect->transform.localRotation = Math::Euler(-90, 0, 90);
}

void SlashAroundReady::Release() {
  if (AttackEffect) AttackEffect->SetActive(true);
}
