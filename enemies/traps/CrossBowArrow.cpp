/*
 * FixedUpdate moves the bolt while IsFly is set, and CrossBow switches that flag. A hit shows the
 * spark, hurts the hero if it was the hero, then hands the arrow back through ArrowBack.
 */
#include "enemies/traps/CrossBowArrow.h"

#include "enemies/markings/HurtPlayer.h"
#include "enemies/traps/CrossBow.h"
#include "enemies/traps/TrapDamage.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kDamagePerStage = 10;
}  // namespace

void CrossBowArrow::Awake() {
  // Recorded before the first hit detaches the effect, after which its local position no longer
  // refers to the arrow.
  if (hitEffect) hitEffectAt_ = hitEffect->transform.localPosition;
}

void CrossBowArrow::Start() {
  IsFly = false;
  damage = TrapDamage(kDamagePerStage);
}

void CrossBowArrow::FixedUpdate() {
  if (IsFly) transform->Translate(transform->right() * kStep, Space::World);
}

void CrossBowArrow::OnTriggerEnter(Collider& other) {
  const bool wall = other.CompareTag("Wall");
  if (!wall && !other.CompareTag("Player")) return;
  // Has to run before ArrowBack, which moves the arrow away and the tip with it.
  ShowHit();
  if (!wall) HurtPlayer(other, damage, gameObject);
  if (_crossbow) _crossbow->ArrowBack();
}

void CrossBowArrow::ShowHit() {
  if (!hitEffect) return;
  // Left in the world by the last hit: brought back to the tip first.
  hitEffect->SetActive(false);
  hitEffect->transform.SetPosition(transform->TransformPoint(hitEffectAt_));
  hitEffect->transform.SetParent(nullptr, true);
  hitEffect->SetActive(true);
}
