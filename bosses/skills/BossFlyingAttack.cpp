/*
 * Ends a shot's flight at the first contact that counts: a hit reported by HurtPlayer, or a
 * collider tagged stopsAt_.
 */
#include "bosses/skills/BossFlyingAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void BossFlyingAttack::OnEnable() {
  if (AttackEffect) AttackEffect->SetActive(false);
}

void BossFlyingAttack::OnTriggerEnter(Collider& other) {
  // Stop switches the shot off, so a contact still delivered after it is dropped here.
  if (!gameObject->activeInHierarchy()) return;
  if (HurtPlayer(other, damage, gameObject) || other.gameObject->CompareTag(stopsAt_)) Stop();
}

void BossFlyingAttack::Stop() {
  if (AttackEffect) {
    AttackEffect->transform.SetPosition(transform->position());
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  gameObject->SetActive(false);
}
