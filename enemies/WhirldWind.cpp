/*
 * Each activation starts a timer that hides the object after LifeTime, and trigger entries
 * meanwhile pass Damage to HurtPlayer. Without a SpearMove behind parnet_Enemy, Damage keeps its
 * value.
 */
#include "enemies/WhirldWind.h"

#include "enemies/SpearMove.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void WhirldWind::Start() {
  if (!parnet_Enemy) return;
  if (auto* spear = parnet_Enemy->GetComponent<SpearMove>()) Damage = spear->Damage;
}

void WhirldWind::OnEnable() { StartCoroutine(DeActiveCor()); }

Routine WhirldWind::DeActiveCor() {
  co_await WaitForSeconds{LifeTime};
  gameObject->SetActive(false);
}

void WhirldWind::OnTriggerEnter(Collider& other) { HurtPlayer(other, Damage, gameObject); }
