/*
 * Lists the light in the render world while enabled; its direction follows the transform's forward
 * axis.
 */
#include "host/render/Light.h"

#include "host/render/RenderWorld.h"
#include "host/scene/Transform.h"

Vector3 Light::direction() const { return transform->forward(); }

void Light::OnEnable() {
  world_ = &RenderWorld::Current();
  world_->lights.Add(this);
}

void Light::OnDisable() {
  if (world_) world_->lights.Remove(this);
}
