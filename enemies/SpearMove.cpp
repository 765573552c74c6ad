/*
 * A charge passes through AttackDir, Speed and IsAttack: WindUp stores a heading, StrikeAim turns
 * it into Speed and raises IsAttack, and the flag falls at the first hit on the hero or once Speed
 * has dropped to 1. IsAttack therefore decides whether a contact can still hurt.
 */
#include "enemies/SpearMove.h"

#include "enemies/WhirldWind.h"
#include "enemies/markings/EnemyStraightAttack.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collision.h"

void SpearMove::Awake() {
  if (Level != Whirlwind || AttackObjects.empty()) return;
  // The whirlwind finds the spearman's damage through this link, so it has to be set before
  // WhirldWind::Start runs.
  if (auto* wind = AttackObjects[0]->GetComponent<WhirldWind>()) wind->parnet_Enemy = gameObject;
}

void SpearMove::Update() {
  EnemyKind::Update();
  // An enemy at rest also has a Speed below 1, so IsAttack is what marks the end of a dash.
  if (IsAttack && glm::length(Speed) <= 1) {
    IsAttack = false;
    if (AttackEffect) AttackEffect->SetActive(false);
    if (_rb) _rb->isKinematic = true;
  }
}

bool SpearMove::TurnsToPlayer() const {
  // A stun outside the wind-up stops the turning; during the wind-up IsChase alone decides.
  if (!IsGetHit && !IsAttackReady) return !IsRotationStop;
  return IsAttackReady && IsChase;
}

Routine SpearMove::WindUp() {
  AttackDir = PlayerPosition() - transform->position();
  if (RangeEffect) {
    if (auto* line = RangeEffect->GetComponent<EnemyStraightAttack>()) line->AttackReadyTimer = AttackCoolTime;
    RangeEffect->SetActive(true);
  }
  co_return;
}

void SpearMove::StrikeAim() {
  if (IsChase) AttackDir = PlayerPosition() - transform->position();
  // Height is dropped before normalising, so it takes nothing from the dash: an offset of (3, 4,
  // 4) becomes (0.6, 0, 0.8) and Speed (48, 0, 64). A zero offset is left alone, since normalising
  // it would divide by zero.
  AttackDir.y = 0;
  if (glm::length(AttackDir) > 0) AttackDir = glm::normalize(AttackDir);
  Speed = AttackDir * DashSpeed;
  BackMove();
  IsAttack = true;
  if (_rb) _rb->isKinematic = false;
  if (RangeEffect) RangeEffect->SetActive(false);
}

void SpearMove::Strike() {
  for (GameObject* obj : AttackObjects) obj->SetActive(true);
  if (AttackEffect) AttackEffect->SetActive(true);
}

void SpearMove::HideOnStagger() {
  if (RangeEffect) RangeEffect->SetActive(false);
}

void SpearMove::HideAtDeath() {
  if (RangeEffect) RangeEffect->SetActive(false);
  IsAttackReady = false;
}

void SpearMove::OnCollisionEnter(const Collision& collision) {
  if (!IsAttack || !collision.collider) return;
  // One hit per dash.
  if (HurtPlayer(*collision.collider, Damage, gameObject)) IsAttack = false;
}
