/*
 * Opens the blast's collider for 0.1 s, or until HurtPlayer reports a hit, then puts the blast
 * away under its bullet.
 */
#include "enemies/Bullet0Effect.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void Bullet0Effect::OnEnable() { StartCoroutine(BlastCor()); }

Routine Bullet0Effect::BlastCor() {
  Collider* volume = GetComponent<Collider>();
  // The previous blast left the collider off.
  if (volume) volume->SetEnabled(true);
  co_await WaitForSeconds{0.1f};
  if (volume) volume->SetEnabled(false);
  co_await WaitForSeconds{1};
  if (Parent) {
    // Burst detached it; the bullet's next shot needs it back at its origin.
    transform->SetParent(&Parent->transform, false);
    transform->localPosition = Vector3(0);
  }
  gameObject->SetActive(false);
}

void Bullet0Effect::OnTriggerEnter(Collider& other) {
  if (!HurtPlayer(other, Damage, gameObject)) return;
  // One hit per blast.
  if (Collider* volume = GetComponent<Collider>()) volume->SetEnabled(false);
}
