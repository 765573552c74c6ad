/*
 * Records its local pose on waking and restores it at each enabling before starting its timer.
 */
#include "bosses/skills/fastEffect.h"

#include "host/scene/GameObject.h"

void fastEffect::Awake() {
  oriPos = transform->localPosition;
  oriRot = transform->localRotation;
}

void fastEffect::OnEnable() {
  // Reattached first, because the pose written next is relative to the parent.
  if (parentObj) transform->SetParent(&parentObj->transform, false);
  transform->localPosition = oriPos;
  transform->localRotation = oriRot;
  StartCoroutine(DeactiveCor());
}

Routine fastEffect::DeactiveCor() {
  co_await WaitForSeconds{timer};
  gameObject->SetActive(false);
}
