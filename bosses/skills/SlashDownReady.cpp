/*
 * Loads the lane's wave with its damage, speed and owner, then on release puts it at the marking
 * with the marking's rotation, detaches it and switches it on. Without an AttackEffect both steps
 * do nothing.
 */
#include "bosses/skills/SlashDownReady.h"

#include "bosses/skills/SlashDownAttack.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kWaveSpeed = 30;
}  // namespace

void SlashDownReady::HandOver() {
  if (auto* wave = AttackEffect ? AttackEffect->GetComponent<SlashDownAttack>() : nullptr) {
    wave->damage = Damage;
    wave->Parent = gameObject;
    wave->Speed = kWaveSpeed;
  }
}

void SlashDownReady::Release() {
  if (!AttackEffect) return;
  Transform& wave = AttackEffect->transform;
  wave.SetPosition(transform->position());
  wave.SetRotation(transform->rotation());
  wave.SetParent(nullptr, true);
  AttackEffect->SetActive(true);
}
