#pragma once
// A scene object: name, tag, layer, active flag, transform, children and components.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Name.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

class Scene;
class Engine;

class GameObject {
 public:
  // A new object in the open scene (or under parent, in the parent's scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first object active in the hierarchy with this name, in any open scene.
  static GameObject* Find(std::string_view name);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  Name tag = "Untagged";
  int layer = 0;
  Transform transform{this};

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(Name t) const { return tag == t; }
  bool destroyed() const { return destroyed_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class Engine;
  friend void Destroy(GameObject*);
  explicit GameObject(std::string n) : name(std::move(n)) {}

  void Attach(Component* c, std::uint8_t hooks);
  // Look-ups by type, remembered: pooled objects ask for the same few types each time they come back, and a
  // type test over the components costs far more than a key compare. Forgotten whenever the components change.
  struct Found {
    const void* type = nullptr;
    void* first = nullptr;  // the first component of the type, as that type
    bool more = false;      // another one follows it
  };
  // One byte per type, written never: its address is the type's key (a constant might share an address).
  template <class T>
  static inline char typeKey_ = 0;
  template <class T>
  const Found& Lookup() const;
  void Forget() const { found_ = {}; }
  void UpdateLive();
  void OnParentChanged(bool wasActive);
  void DestroyNow();

  std::vector<std::unique_ptr<Component>> components_;
  mutable std::array<Found, 4> found_{};
  mutable std::uint8_t nextFound_ = 0;  // the entry a new look-up takes, oldest first
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool live_ = false;      // hooks delivered as active in hierarchy
  bool building_ = false;  // being built from a template: hooks wait until the build ends
  bool destroyed_ = false;
};

// Calls OnDisable and OnDestroy, detaches and deactivates at once; memory is reclaimed when the scene unloads.
void Destroy(GameObject* obj);
// Destroys after a delay of scaled time.
void Destroy(GameObject* obj, float delaySeconds);
// Keeps the object (moved to the top level) across scene loads.
void DontDestroyOnLoad(GameObject* obj);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  components_.push_back(std::move(owned));
  Forget();
  Attach(raw, Component::HooksOf<T>());
  return raw;
}

template <class T>
const GameObject::Found& GameObject::Lookup() const {
  const void* const key = &typeKey_<T>;
  for (const Found& f : found_)
    if (f.type == key) return f;
  Found& f = found_[nextFound_];
  nextFound_ = static_cast<std::uint8_t>((nextFound_ + 1) % found_.size());
  f = {key, nullptr, false};
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (T* t = dynamic_cast<T*>(c.get())) {
        if (f.first) {
          f.more = true;
          break;
        }
        f.first = t;
      }
  return f;
}

template <class T>
T* GameObject::GetComponent() const {
  return static_cast<T*>(Lookup<T>().first);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform.children())
    if (T* t = child->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform; t; t = t->parent())
    if (T* c = t->gameObject->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  const Found& f = Lookup<T>();
  if (f.more) {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  } else if (f.first) {
    out.push_back(static_cast<T*>(f.first));
  }
  for (Transform* child : transform.children()) child->gameObject->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInChildren<T>(out, includeInactive);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}
