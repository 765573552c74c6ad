/*
 * Builds a model's parts as scene objects in a single pass. The materials are cloned first, then
 * each part becomes an object with a mesh renderer that is handed one of the clones. A bad parent
 * or material index is logged and replaced by the root or a new default material, so the build
 * always goes through.
 */
#include "host/render/Model.h"

#include "host/log/Log.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

BuiltModel BuildModel(const Model& model, GameObject& root) {
  BuiltModel built;
  // A null entry becomes a default material instead of being skipped, which keeps the parts'
  // indices valid.
  for (const auto& m : model.materials) built.materials.push_back(m ? m->Clone() : std::make_shared<Material>());
  std::vector<GameObject*> objects;
  for (const ModelPart& part : model.parts) {
    // Only parts already built can be parents: part 2 may name 0 or 1, while 2 or higher falls
    // back to the root.
    const bool parentOk = part.parent >= 0 && part.parent < static_cast<int>(objects.size());
    if (part.parent >= 0 && !parentOk)
      Log::Line("model \"" + model.name + "\": part \"" + part.name + "\" has no earlier parent");
    Transform* parent = parentOk ? &objects[part.parent]->transform : &root.transform;
    GameObject* obj = GameObject::Create(part.name, parent);
    obj->transform.localPosition = part.position;
    obj->transform.localRotation = Math::Euler(part.eulerAngles);
    obj->transform.localScale = part.scale;
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->mesh = part.mesh;
    const bool materialOk = part.material >= 0 && part.material < static_cast<int>(built.materials.size());
    if (!materialOk) Log::Line("model \"" + model.name + "\": part \"" + part.name + "\" has no material");
    renderer->SetMaterial(materialOk ? built.materials[part.material] : std::make_shared<Material>());
    objects.push_back(obj);
    built.renderers.push_back(renderer);
  }
  return built;
}
