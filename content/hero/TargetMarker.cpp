/*
 * Bobs about the parent's origin and copies the main camera's rotation with a half turn, keeping
 * its last rotation when there is no main camera.
 */
#include "content/hero/TargetMarker.h"

#include <cmath>

#include "host/render/Camera.h"
#include "host/scene/Transform.h"
#include "host/time/Time.h"

void TargetMarker::LateUpdate() {
  transform->localPosition = Vector3(0, bob * std::sin(Time::time() * rate), 0);
  if (const Camera* camera = Camera::main())
    transform->SetRotation(camera->transform->rotation() * Math::Euler(0, 0, 180));
}
