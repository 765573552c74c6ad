#include "player/MaxSwordEffect.h"

#include "host/physics/Collider.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"
#include "player/Replay.h"
#include "player/SwordHit.h"

void MaxSwordEffect::OnEnable() {
  if (_sprite) _sprite->SetEnabled(false);
  Hiteffectindex = 0;
  HitEnemyList.clear();
  StartCoroutine(LifeCor());
  // Sparks left behind at earlier hits come home to fly with this one.
  for (GameObject* spark : SwordHitEffect) spark->transform.SetParent(transform, true);
}

void MaxSwordEffect::OnDisable() {
  if (HitEffect) HitEffect->SetActive(false);
}

Routine MaxSwordEffect::LifeCor() {
  if (IsMax) co_await WaitForSecondsRealtime{kWindUp};
  if (_sprite) _sprite->SetEnabled(true);
  co_await WaitForSeconds{kFlight};
  if (_sprite) _sprite->SetEnabled(false);
  gameObject->SetActive(false);
}

void MaxSwordEffect::Update() {
  // The world forward turned once more by the wave's own rotation: for a wave lying flat (pitch 90, roll 0)
  // that is the hero's facing.
  transform->Translate(transform->forward() * (Speed * Time::deltaTime()), Space::Self);
}

void MaxSwordEffect::OnTriggerEnter(Collider& other) {
  GameObject* target = other.gameObject;
  const SwordTarget kind = SwordTargetOf(target, HitEnemyList);
  PlayerMove* hero = PlayerMove::instance;
  if (kind == SwordTarget::None || !hero) return;
  hero->AttackEffect(true);
  if (HitEffect) HitEffect->SetActive(false);
  DealSwordDamage(target, kind, Damage);
  const Vector3 at = other.transform->position();
  if (!SwordHitEffect.empty()) {
    GameObject* spark = SwordHitEffect[Hiteffectindex];
    spark->transform.SetPosition(at);
    // Left where the hit happened while the wave flies on.
    spark->transform.SetParent(nullptr, true);
    Replay(spark);
    Hiteffectindex = (Hiteffectindex + 1) % static_cast<int>(SwordHitEffect.size());
  }
  if (HitEffect) {
    HitEffect->transform.SetPosition(at);
    HitEffect->SetActive(true);
  }
  HitEnemyList.push_back(target);
}
