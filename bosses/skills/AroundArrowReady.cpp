/*
 * Gives a ring arrow its damage once, at creation, and its heading, speed and place anew at each
 * release.
 */
#include "bosses/skills/AroundArrowReady.h"

#include <glm/geometric.hpp>

#include "bosses/skills/AroundArrowAttack.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kArrowSpeed = 30;
}  // namespace

void AroundArrowReady::HandOver() {
  if (auto* arrow = AttackEffect ? AttackEffect->GetComponent<AroundArrowAttack>() : nullptr) arrow->damage = Damage;
}

void AroundArrowReady::Release() {
  auto* arrow = AttackEffect ? AttackEffect->GetComponent<AroundArrowAttack>() : nullptr;
  if (!arrow) return;
  // The lane lies along the marking's forward axis.
  Vector3 heading = transform->forward();
  // Flattened so that the arrow flies level. A forward axis pointing straight up would leave
  // length 0, which cannot be normalised, hence the fallback to +Z.
  heading.y = 0;
  arrow->Dir = glm::length(heading) > 1e-4f ? glm::normalize(heading) : Vector3(0, 0, 1);
  arrow->Speed = kArrowSpeed;
  Transform& t = AttackEffect->transform;
  t.SetParent(nullptr, true);
  t.SetPosition(transform->position() + Vector3(0, 1, 0));
  t.SetRotation(transform->rotation());
  AttackEffect->SetActive(true);
}
