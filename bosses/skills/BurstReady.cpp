/*
 * Arms the shots once and sends them all out at each release.
 */
#include "bosses/skills/BurstReady.h"

#include "bosses/skills/BurstAttack.h"
#include "host/scene/GameObject.h"

void BurstReady::HandOver() {
  for (GameObject* shot : Shots)
    if (auto* s = shot->GetComponent<BurstAttack>()) s->damage = Damage;
}

void BurstReady::Release() {
  for (GameObject* shot : Shots) {
    // Switched off first, so that showing it runs OnEnable again even for a shot still in flight.
    shot->SetActive(false);
    shot->transform.SetParent(nullptr, true);
    shot->transform.SetPosition(transform->position());
    shot->SetActive(true);
  }
}
