/*
 * Keeps the sprite listed while enabled, remembering the world it joined so that removal uses the
 * same list.
 */
#include "host/render/SpriteRenderer.h"

#include "host/render/RenderWorld.h"

void SpriteRenderer::OnEnable() {
  world_ = &RenderWorld::Current();
  world_->sprites.Add(this);
}

void SpriteRenderer::OnDisable() {
  if (world_) world_->sprites.Remove(this);
}
