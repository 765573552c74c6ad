/*
 * Enabling detaches the object with its world placement kept; the timer later sets it at Parent's
 * origin, or leaves it unparented when Parent is null.
 */
#include "enemies/markings/DeactiveAndSetparent.h"

#include "host/scene/GameObject.h"

void DeactiveAndSetparent::OnEnable() {
  transform->SetParent(nullptr, true);
  StartCoroutine(DeactiveCor());
}

Routine DeactiveAndSetparent::DeactiveCor() {
  co_await WaitForSeconds{Timer};
  if (Parent) {
    transform->SetParent(&Parent->transform, true);
    transform->localPosition = Vector3(0);
  }
  gameObject->SetActive(false);
}
