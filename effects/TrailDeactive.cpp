/*
 * Detaches on activation, then copies Parent's position at each physics step.
 */
#include "effects/TrailDeactive.h"

#include "host/scene/GameObject.h"

void TrailDeactive::OnEnable() {
  transform->SetParent(nullptr, true);
  StartCoroutine(DeactiveCor());
}

void TrailDeactive::FixedUpdate() {
  if (Parent) transform->SetPosition(Parent->transform.position());
}

Routine TrailDeactive::DeactiveCor() {
  co_await WaitForSeconds{timer};
  // Without a Parent it stays at the scene's top level.
  if (Parent) transform->SetParent(&Parent->transform, true);
  gameObject->SetActive(false);
}
