/*
 * Activation starts a coroutine that switches the whole object off.
 */
#include "effects/DeactiveSoon.h"

#include "host/scene/GameObject.h"

void DeactiveSoon::OnEnable() { StartCoroutine(DeactiveCor()); }

Routine DeactiveSoon::DeactiveCor() {
  co_await WaitForSeconds{Timer};
  gameObject->SetActive(false);
}
