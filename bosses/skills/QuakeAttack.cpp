/*
 * Opens the collider on enabling and closes it after 0.1 s or at the hero's touch, whichever comes
 * first.
 */
#include "bosses/skills/QuakeAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void QuakeAttack::Awake() { _col = GetComponent<Collider>(); }

void QuakeAttack::OnEnable() {
  if (_col) _col->SetEnabled(true);
  StartCoroutine(DeactiveCor());
}

Routine QuakeAttack::DeactiveCor() {
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
}

void QuakeAttack::OnTriggerEnter(Collider& other) {
  if (!other.gameObject->CompareTag("Player")) return;
  // Closed before the hurt, so one shock does not hit twice.
  if (_col) _col->SetEnabled(false);
  HurtPlayer(other, damage, gameObject);
}
