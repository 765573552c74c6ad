/*
 * Keeps a scene's objects, roots and children alike, in one flat owning list; the hierarchy itself
 * lives in the transforms.
 */
#include "host/scene/Scene.h"

#include <algorithm>

#include "host/scene/GameObject.h"

Scene::~Scene() = default;

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed() && !o->transform.parent()) out.push_back(o.get());
  return out;
}

GameObject* Scene::Add(std::unique_ptr<GameObject> obj) {
  obj->scene_ = this;
  objects_.push_back(std::move(obj));
  return objects_.back().get();
}

void Scene::Adopt(GameObject* obj) {
  Scene* from = obj->scene_;
  if (from != this && from) {
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                           [obj](const std::unique_ptr<GameObject>& p) { return p.get() == obj; });
    if (it != from->objects_.end()) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      from->objects_.erase(it);
      Add(std::move(owned));
    }
  }
  // Children have their own entries in the list, so each must be moved as well; the objects keep
  // their addresses.
  for (Transform* child : obj->transform.children()) Adopt(child->gameObject);
}

void Scene::DestroyAll() {
  // roots() returns a separate list, so hooks may add objects to the scene during the loop.
  for (GameObject* root : roots()) Destroy(root);
}
