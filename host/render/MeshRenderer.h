#pragma once
// Draws a primitive mesh with a material at its object's transform.
#include <memory>

#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/scene/Component.h"

class RenderWorld;

class MeshRenderer : public Component {
 public:
  Mesh mesh;
  int sortingOrder = 0;     // among blended renderers: higher draws later
  bool outlined = true;     // gets the camera's outline effect
  bool castsShadow = true;  // gets a contact shadow under the ambient-occlusion effect

  // The material as assigned, possibly shared with other renderers.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material: a shared one is copied on first use, so changes touch only this renderer.
  Material* material();
  // Assigns a material as this renderer's own (renderers given the same one change together).
  void SetMaterial(std::shared_ptr<Material> m);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  bool owned_ = true;
  RenderWorld* world_ = nullptr;
};
