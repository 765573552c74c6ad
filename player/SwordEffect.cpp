/*
 * Runs one slash per activation: OnEnable empties the hit list and opens the volume, and a touch
 * then passes through SwordTargetOf, the hero's feedback, DealSwordDamage and the sparks.
 * HitEnemyList ties these together, since a target entered there is refused until the next
 * activation.
 */
#include "player/SwordEffect.h"

#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "player/Replay.h"
#include "player/SwordHit.h"

void SwordEffect::Awake() { _volume = GetComponent<Collider>(); }

void SwordEffect::OnEnable() {
  Hiteffectindex = 0;
  HitEnemyList.clear();
  StartCoroutine(HitWindowCor());
}

void SwordEffect::OnDisable() {
  if (HitEffect) HitEffect->SetActive(false);
}

Routine SwordEffect::HitWindowCor() {
  if (!_volume) co_return;
  _volume->SetEnabled(true);
  for (int frame = 0; frame < kLiveFrames; ++frame) co_await NextFrame{};
  _volume->SetEnabled(false);
}

void SwordEffect::OnTriggerEnter(Collider& other) {
  GameObject* target = other.gameObject;
  const SwordTarget kind = SwordTargetOf(target, HitEnemyList);
  PlayerMove* hero = PlayerMove::instance;
  if (kind == SwordTarget::None || !hero) return;
  // The hit joins the combo first, so its own count already raises the bonus it deals.
  hero->AttackEffect(true);
  hero->SwordNormalAttack();
  if (HitEffect) HitEffect->SetActive(false);
  DealSwordDamage(target, kind, hero->Damage + ComboBonus());
  if (!SwordHitEffect.empty()) {
    GameObject* spark = SwordHitEffect[Hiteffectindex];
    spark->transform.SetPosition(other.transform->position());
    Replay(spark);
    // With three sparks the index runs 0, 1, 2, 0, so hits in quick succession show on separate
    // sparks.
    Hiteffectindex = (Hiteffectindex + 1) % static_cast<int>(SwordHitEffect.size());
  }
  if (HitEffect) HitEffect->SetActive(true);
  HitEnemyList.push_back(target);
}
