/*
 * Assembles a scene object in one call: it is created under the parent, then given a mesh renderer
 * and a material of the same name.
 */
#include "host/render/Primitives.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

GameObject* CreatePrimitive(Mesh mesh, const std::string& name, Transform* parent, Color color,
                            Material::Shader shader) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* renderer = obj->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterial(Material::Make(shader, color, name));
  return obj;
}
