#pragma once
// A template: a named builder that lays out a fresh object hierarchy with its components wired.
#include <functional>
#include <string>

#include "host/core/Math.h"

class GameObject;
class Transform;

struct Prefab {
  std::string name;
  // Fills the root (already named after the template) with components and children.
  std::function<void(GameObject& root)> build;
};

// Builds one copy. Hooks (Awake, OnEnable) run after the whole hierarchy is built, for the parts that are active.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
