/*
 * Creates scene objects, keeps each one's live state in step with its active flag and its parents,
 * and destroys them. Activation, re-parenting and destruction set their own flag or link first and
 * then call UpdateLive, which compares the wanted state with live_, delivers the hooks for a
 * change and carries it down to the children. Hooks may call back into these methods, so state is
 * set before they run and read again afterwards.
 */
#include "host/scene/GameObject.h"

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/Scene.h"
#include "host/tweens/TweenEngine.h"
#include "host/ui/UiSystem.h"

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene* scene = parent ? parent->gameObject->scene_ : engine.scenes.active();
  GameObject* obj = scene->Add(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  if (engine.building()) {
    obj->building_ = true;
    engine.built_.push_back(obj);
  }
  if (parent) {
    obj->transform.parent_ = parent;
    parent->children_.push_back(&obj->transform);
  }
  obj->UpdateLive();
  return obj;
}

GameObject* GameObject::Find(std::string_view name) {
  Engine& engine = Engine::Current();
  for (Scene* scene : {engine.scenes.active(), engine.scenes.persistent()})
    for (const auto& o : scene->objects())
      if (o->live_ && o->name == name) return o.get();
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform; t; t = t->parent())
    if (!t->gameObject->activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateLive();
}

void GameObject::Attach(Component* c, std::uint8_t hooks) {
  c->gameObject = this;
  c->transform = &transform;
  c->hooks_ = hooks;
  Engine::Current().Register(c);
  if (!live_) return;  // an inactive object wakes its components when first activated
  // Set before the call, so that an activation change made inside Awake does not wake the
  // component twice.
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled the component, destroyed or deactivated the object, or already brought
  // the component live by toggling the object, so each is checked again.
  if (live_ && c->enabled_ && !c->live_ && !c->destroyed_) Engine::Current().GoLive(c);
}

void GameObject::UpdateLive() {
  if (building_) return;
  const Transform* p = transform.parent();
  // Asking the direct parent is enough, because its live_ already sums up what is above it: under
  // an inactive B, a child C stays off when B's own parent goes live.
  const bool want = !destroyed_ && activeSelf_ && (!p || p->gameObject->live_);
  if (want == live_) return;
  Engine& engine = Engine::Current();
  live_ = want;
  if (want) {
    // Index loops throughout: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (!live_) return;  // a hook deactivated the object; that call finished the work
      if (c->enabled_ && !c->live_ && !c->destroyed_) engine.GoLive(c);
      if (!live_) return;
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      // Outside the live_ test, because disabling a component leaves its routines running while
      // deactivating the object ends them.
      engine.routines.StopAll(c);
      if (live_) return;
    }
  }
  for (std::size_t i = 0; i < transform.children_.size(); ++i) transform.children_[i]->gameObject->UpdateLive();
}

void GameObject::OnParentChanged(bool) {
  Transform* p = transform.parent();
  if (p && p->gameObject->scene_ != scene_) p->gameObject->scene_->Adopt(this);
  UpdateLive();
  // Going live asks for a layout by itself; a move between live parents must tell the UI.
  if (live_) Engine::Current().ui->OnParentChanged(*this);
}

void GameObject::DestroyNow() {
  if (destroyed_) return;
  Engine& engine = Engine::Current();
  // Set first: a repeated call from a hook returns at once, and UpdateLive now wants the object
  // off, so live descendants get OnDisable before the first OnDestroy.
  destroyed_ = true;
  UpdateLive();
  // A copy, because each child takes itself out of the parent's children_ as it is destroyed.
  const std::vector<Transform*> children = transform.children_;
  for (Transform* child : children) child->gameObject->DestroyNow();
  for (const auto& c : components_) {
    if (c->awoken_) c->OnDestroy();
    engine.routines.StopAll(c.get());
    c->destroyed_ = true;
    Forget();  // a later component's OnDestroy may look this one up
  }
  engine.anyDestroyed_ = true;
  engine.tweens->OnObjectDestroyed(this);
  transform.DetachFromParent();
  activeSelf_ = false;
}

void Destroy(GameObject* obj) {
  if (obj) obj->DestroyNow();
}

void Destroy(GameObject* obj, float delaySeconds) {
  if (!obj || obj->destroyed()) return;
  if (delaySeconds <= 0) {
    Destroy(obj);
    return;
  }
  Engine::Current().DestroyLater(obj, delaySeconds);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->destroyed()) return;
  if (obj->transform.parent()) obj->transform.SetParent(nullptr, true);
  Engine::Current().scenes.persistent()->Adopt(obj);
}
