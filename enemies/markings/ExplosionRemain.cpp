#include "enemies/markings/ExplosionRemain.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void ExplosionRemain::Awake() {
  // Taken at creation, not before the first frame: the physics step that reports the first touch runs earlier.
  _col = GetComponent<Collider>();
}

void ExplosionRemain::OnEnable() {
  // Switched off right after a hit, it is back on for the new burn.
  if (_col) _col->SetEnabled(true);
  waittime = WaitForSeconds{1};
  StartCoroutine(DeactiveCor());
  StartCoroutine(TriggerCor());
}

void ExplosionRemain::OnTriggerEnter(Collider& other) {
  if (!HurtPlayer(other, Damage, gameObject)) return;
  // Back on at the next tick, when a player still inside is hurt again.
  if (_col) _col->SetEnabled(false);
}

Routine ExplosionRemain::DeactiveCor() {
  co_await WaitForSeconds{8};
  if (Reused)
    gameObject->SetActive(false);
  else
    Destroy(gameObject);
}

Routine ExplosionRemain::TriggerCor() {
  for (;;) {
    co_await waittime;
    if (_col && !_col->enabled()) _col->SetEnabled(true);
  }
}
