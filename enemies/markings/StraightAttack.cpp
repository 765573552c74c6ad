/*
 * Enabling opens the trigger volume and a timer closes it without hiding the object, so another
 * hit needs the piece deactivated and activated again.
 */
#include "enemies/markings/StraightAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void StraightAttack::Awake() {
  _col = GetComponent<Collider>();
  if (_col) _col->SetEnabled(false);
}

void StraightAttack::OnEnable() {
  if (_col) _col->SetEnabled(true);
  StartCoroutine(DeActiveCor());
}

void StraightAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, Damage, gameObject); }

Routine StraightAttack::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  if (_col) _col->SetEnabled(false);
}
