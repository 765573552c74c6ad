/*
 * Activation closes the trigger volume and starts the fill tween; its completion opens the volume,
 * clears the pictures and starts the 0.1 s countdown to hiding. The volume may be wider than the
 * sweep, so OnTriggerEnter also asks IsInRange before it hurts. Damage is read from the owner
 * once, in Awake.
 */
#include "enemies/markings/EnemySwordAttack.h"

#include <cmath>

#include "bosses/BossMove.h"
#include "enemies/AI.h"
#include "enemies/markings/HurtPlayer.h"
#include "enemies/markings/MarkingPaint.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

void EnemySwordAttack::Awake() {
  _ai = gameObject->GetComponentInParent<AI>();
  // An AI among the parents takes precedence; a BossMove is searched for only when there is none.
  if (_ai) {
    IsBoss = false;
    Damage = _ai->Damage;
  } else {
    IsBoss = true;
    _bossMove = gameObject->GetComponentInParent<BossMove>();
    if (_bossMove) Damage = _bossMove->Damage;
  }
  ori_color = MarkingPaint::Get(gameObject);
  ori_color1 = MarkingPaint::Get(ReadyEffect);
  _collider = GetComponent<Collider>();
  if (_collider) _collider->SetEnabled(false);
  if (ReadyEffect) ReadyEffect->transform.localScale = Vector3(0);
}

void EnemySwordAttack::OnEnable() {
  MarkingPaint::Set(gameObject, ori_color);
  MarkingPaint::Set(ReadyEffect, ori_color1);
  // A sweep cancelled mid-fill may have opened its volume on the way out.
  if (_collider) _collider->SetEnabled(false);
  if (!ReadyEffect) return;
  Tweens::Rewind(&ReadyEffect->transform);
  Tweens::Kill(&ReadyEffect->transform);
  ReadyEffect->transform.localScale = Vector3(0);
  StartCoroutine(AttackReadyCor());
}

void EnemySwordAttack::OnDisable() {
  StopAllCoroutines();
  if (ReadyEffect) ReadyEffect->transform.localScale = Vector3(0);
}

void EnemySwordAttack::OnTriggerEnter(Collider& other) {
  if (other.gameObject->CompareTag("Player") && IsInRange(&other.gameObject->transform))
    HurtPlayer(other, Damage, gameObject);
}

bool EnemySwordAttack::IsInRange(const Transform* target) const {
  const Vector3 t = target->position();
  const Vector3 m = transform->position();
  // With x first and z second, the angle runs from +z towards +x, the same way as yaw about y, so
  // the two can be subtracted.
  const float angle = std::atan2(t.x - m.x, t.z - m.z) * 57.29578f;
  const Transform* owner = Owner();
  // Without an owner the sector faces along +z.
  const float yaw = owner ? owner->eulerAngles().y : 0.0f;
  // Adding 720 keeps the value positive, because fmod keeps the sign of its input. A player at 10
  // degrees before an owner at yaw 350 gives 380, then 20, which is inside; one at -170 before yaw
  // 0 gives 550, then 190, which is outside. Exactly 45 or 315 misses.
  const float a = std::fmod(angle - yaw + 720.0f, 360.0f);
  return a < 45 || a > 315;
}

Routine EnemySwordAttack::AttackReadyCor() {
  Tweens::Rewind(&ReadyEffect->transform);
  Tweens::Kill(&ReadyEffect->transform);
  ScaleTo(&ReadyEffect->transform, Vector3(1), AttackReadyTimer).OnComplete([this] {
    if (_collider) _collider->SetEnabled(true);
    MarkingPaint::Clear(gameObject);
    MarkingPaint::Clear(ReadyEffect);
    if (gameObject->activeInHierarchy()) StartCoroutine(DeActiveCor());
  });
  co_return;
}

Routine EnemySwordAttack::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  gameObject->SetActive(false);
}

Transform* EnemySwordAttack::Owner() const {
  if (_ai) return _ai->transform;
  return _bossMove ? _bossMove->transform : nullptr;
}
