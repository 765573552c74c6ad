/*
 * Opens the collider at each enabling and shuts it 0.1 s later from a coroutine, while the object
 * itself stays active.
 */
#include "bosses/skills/SmashDownAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void SmashDownAttack::Awake() { _col = GetComponent<Collider>(); }

void SmashDownAttack::OnEnable() {
  // Opened afresh each time, because the previous strike's coroutine left it disabled.
  if (_col) _col->SetEnabled(true);
  StartCoroutine(DeactiveCor());
}

Routine SmashDownAttack::DeactiveCor() {
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
}

void SmashDownAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, damage, gameObject); }
