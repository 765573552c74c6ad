/*
 * Makes the bare objects that the marking builders dress. FlatShape creates a child and hands it
 * to AddFlatPicture, which also works on an object that already exists; PieceRoot returns an
 * empty, inactive root.
 */
#include "content/markings/MarkingParts.h"

#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

GameObject* FlatShape(Transform* parent, const std::string& name, Mesh mesh, Color color, int sortingOrder) {
  GameObject* obj = GameObject::Create(name, parent);
  AddFlatPicture(obj, mesh, color, sortingOrder);
  return obj;
}

void AddFlatPicture(GameObject* obj, Mesh mesh, Color color, int sortingOrder) {
  auto* renderer = obj->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->outlined = false;
  renderer->castsShadow = false;
  renderer->sortingOrder = sortingOrder;
  // The material is made here for this one picture and named after its object, so that a marking
  // can be tinted without recolouring the others.
  auto material = Material::Make(Material::Shader::Unlit, color, obj->name);
  material->SetFloat("_Mode", 3);
  renderer->SetMaterial(material);
}

GameObject* PieceRoot(Transform* owner, const std::string& name) {
  GameObject* root = GameObject::Create(name, owner);
  root->SetActive(false);
  return root;
}
