/*
 * Lists the renderer for drawing while enabled, and tracks whether its material is shared or its
 * own.
 */
#include "host/render/MeshRenderer.h"

#include "host/render/RenderWorld.h"

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  // Null becomes a fresh default, so material() can clone without a check.
  material_ = m ? std::move(m) : std::make_shared<Material>();
  owned_ = false;
}

Material* MeshRenderer::material() {
  // Copies once; later calls return the same copy.
  if (!owned_) {
    material_ = material_->Clone();
    owned_ = true;
  }
  return material_.get();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  material_ = m ? std::move(m) : std::make_shared<Material>();
  owned_ = true;
}

void MeshRenderer::OnEnable() {
  world_ = &RenderWorld::Current();
  world_->meshes.Add(this);
}

void MeshRenderer::OnDisable() {
  if (world_) world_->meshes.Remove(this);
}
