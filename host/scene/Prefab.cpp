/*
 * Builds a copy of a template between BeginBuild and EndBuild, which holds back the hooks of the
 * objects created, so that Awake finds the hierarchy complete and the root in its final place.
 */
#include "host/scene/Prefab.h"

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"

namespace {
// The builder sets the root's local placement under the parent, as the template lays it out.
GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  Engine& engine = Engine::Current();
  engine.BeginBuild();
  GameObject* root = GameObject::Create(prefab.name, parent);
  // Without a builder the result is still a valid object, bare but for its name.
  if (prefab.build)
    prefab.build(*root);
  else
    Log::Line("template \"" + prefab.name + "\" has no builder");
  // Applied after the builder, so a given position or rotation overrides the template's.
  if (position) root->transform.SetPosition(*position);
  if (rotation) root->transform.SetRotation(*rotation);
  engine.EndBuild();
  return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}
