/*
 * Activation detaches the marking and grows ReadyEffect from scale 0 to 1 with a tween, whose
 * completion calls Explode. Explode opens the trigger volume, releases the blast and the lingering
 * area, and starts the coroutine that returns the marking to its owner and hides it. Without a
 * ReadyEffect no fill starts, so this path never reaches Explode.
 */
#include "enemies/markings/EnemyCircleAttack.h"

#include <algorithm>

#include "bosses/BossMove.h"
#include "enemies/AI.h"
#include "enemies/markings/ExplosionRemain.h"
#include "enemies/markings/HurtPlayer.h"
#include "enemies/markings/MarkingPaint.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

namespace {
void StopFill(GameObject* fill) {
  Tweens::Rewind(&fill->transform);
  Tweens::Kill(&fill->transform);
}
}  // namespace

void EnemyCircleAttack::Awake() {
  ori_color = MarkingPaint::Get(gameObject);
  ori_color1 = MarkingPaint::Get(ReadyEffect);
  _collider = GetComponent<Collider>();
  if (_collider) _collider->SetEnabled(false);
  if (ReadyEffect) ReadyEffect->transform.localScale = Vector3(0);
  if (_ai) {
    IsBoss = false;
    Damage = _ai->Damage;
  } else {
    IsBoss = true;
    // The boss is looked up while the marking still hangs under it; OnEnable detaches it, after
    // which a parent search would find nothing.
    _bossMove = gameObject->GetComponentInParent<BossMove>();
    if (_bossMove) Damage = _bossMove->Damage;
  }
}

void EnemyCircleAttack::OnEnable() {
  // Laid where the owner put it: it stays there while the owner moves on.
  transform->SetParent(nullptr, true);
  // Explode and OnDisable leave both pictures at alpha 0, so each activation has to paint them
  // again.
  MarkingPaint::Set(gameObject, ori_color);
  MarkingPaint::Set(ReadyEffect, ori_color1);
  if (_collider) _collider->SetEnabled(false);
  if (!ReadyEffect) return;
  StopFill(ReadyEffect);
  ReadyEffect->transform.localScale = Vector3(0);
  StartCoroutine(AttackReadyCor());
}

void EnemyCircleAttack::OnDisable() {
  if (ReadyEffect) {
    StopFill(ReadyEffect);
    ReadyEffect->transform.localScale = Vector3(0);
  }
  StopAllCoroutines();
  MarkingPaint::Clear(gameObject);
  MarkingPaint::Clear(ReadyEffect);
}

void EnemyCircleAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, Damage, gameObject); }

Routine EnemyCircleAttack::AttackReadyCor() {
  StopFill(ReadyEffect);
  ScaleTo(&ReadyEffect->transform, Vector3(1), AttackReadyTimer).OnComplete([this] { Explode(); });
  co_return;
}

void EnemyCircleAttack::Explode() {
  if (_collider) _collider->SetEnabled(true);
  if (AttackEffect) {
    AttackEffect->SetActive(true);
    // Detached so that the blast is not hidden along with the marking 0.1 s later.
    AttackEffect->transform.SetParent(nullptr, true);
  }
  if (RemainEffect) LayRemain();
  MarkingPaint::Clear(gameObject);
  MarkingPaint::Clear(ReadyEffect);
  if (gameObject->activeInHierarchy()) StartCoroutine(DeActiveCor());
}

void EnemyCircleAttack::LayRemain() {
  // An inactive area has burnt out and can be laid again. With areas that burn 8 s, strikes at 0,
  // 3 and 6 s build three, and the strike at 9 s takes the first one back.
  auto idle = std::find_if(remains_.begin(), remains_.end(), [](const GameObject* r) { return !r->activeSelf(); });
  if (idle == remains_.end()) {
    RemainEffectTemp = Instantiate(*RemainEffect, transform->position(), Math::Euler(-90, 0, 0));
    remains_.push_back(RemainEffectTemp);
  } else {
    RemainEffectTemp = *idle;
    RemainEffectTemp->transform.SetPosition(transform->position());
  }
  auto* area = RemainEffectTemp->GetComponent<ExplosionRemain>();
  if (area) {
    area->Damage = Damage;
    // Makes the area switch itself off rather than destroy itself, so its pointer in remains_
    // stays usable.
    area->Reused = true;
  }
  RemainEffectTemp->SetActive(true);
}

void EnemyCircleAttack::OnDestroy() {
  // A burning area gets Reused cleared, so its own timer destroys it; left set, it would end up
  // inactive with no marking to lay it again.
  for (GameObject* r : remains_) {
    if (r->destroyed()) continue;
    if (!r->activeSelf())
      Destroy(r);
    else if (auto* area = r->GetComponent<ExplosionRemain>())
      area->Reused = false;
  }
  remains_.clear();
}

Routine EnemyCircleAttack::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  // World placement is kept, so the marking does not jump back to the owner's position.
  transform->SetParent(Owner(), true);
  gameObject->SetActive(false);
}

// Without an owner the marking rests where it struck.
Transform* EnemyCircleAttack::Owner() const {
  if (_ai) return _ai->transform;
  return _bossMove ? _bossMove->transform : nullptr;
}
