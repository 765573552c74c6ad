/*
 * Wraps the engine's object and material calls so that model builders can state a part in one
 * line. AddPart creates a child, places it in its parent's local space and gives it a mesh and
 * material; AddPivot does the same without anything to draw. The material helpers differ in
 * shader, and AddPart reads that shader to decide on outline and shadow.
 */
#include "content/hero/HeroParts.h"

#include "host/core/Engine.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

MeshRenderer* AddPart(Transform* parent, const std::string& name, Mesh mesh, const PartPlacement& at,
                      const std::shared_ptr<Material>& material) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform.localPosition = at.position;
  obj->transform.localRotation = Math::Euler(at.eulerAngles);
  obj->transform.localScale = at.scale;
  auto* renderer = obj->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterial(material);
  // The material is read here, so it must not be null. Additive parts are light rather than solid,
  // so they get neither an outline nor a shadow.
  if (material->shader == Material::Shader::Additive) {
    renderer->outlined = false;
    renderer->castsShadow = false;
  }
  return renderer;
}

GameObject* AddPivot(Transform* parent, const std::string& name, Vector3 position, Vector3 eulerAngles) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform.localPosition = position;
  obj->transform.localRotation = Math::Euler(eulerAngles);
  return obj;
}

std::shared_ptr<Material> Lit(Color color, const std::string& name) {
  return Material::Make(Material::Shader::Standard, color, name);
}

std::shared_ptr<Material> Glow(Color color, const std::string& name) {
  return Material::Make(Material::Shader::Additive, color, name);
}

std::shared_ptr<Material> Tinted(Color color, const std::string& name) {
  auto material = Material::Make(Material::Shader::Unlit, color, name);
  material->SetFloat("_Mode", 3);
  return material;
}

GameObject* Off(GameObject* obj) {
  obj->SetActive(false);
  return obj;
}

// The begin and end calls must pair up, which holding them in a constructor and destructor ensures
// even on an early return.
BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }
