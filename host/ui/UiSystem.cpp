#include "host/ui/UiSystem.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Selectable.h"

namespace {
void WalkObject(GameObject& obj, Canvas& canvas, const std::function<void(GameObject&, Canvas&)>& visit) {
  if (!obj.activeSelf()) return;
  visit(obj, canvas);
  for (Transform* child : obj.transform.children()) WalkObject(*child->gameObject, canvas, visit);
}

bool Catches(const Component* c) { return c && c->isActiveAndEnabled(); }

}  // namespace

UiSystem& UiSystem::Current() { return *Engine::Current().ui; }

const std::vector<Canvas*>& UiSystem::CanvasesInOrder() const {
  // Refilled in place: walking the UI every frame must not reach the heap.
  order_.assign(canvases_.items().begin(), canvases_.items().end());
  // A stable insertion sort: canvases are few, and std::stable_sort would take a buffer from the heap.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    Canvas* c = order_[i];
    std::size_t j = i;
    for (; j > 0 && order_[j - 1]->sortingOrder > c->sortingOrder; --j) order_[j] = order_[j - 1];
    order_[j] = c;
  }
  return order_;
}

void UiSystem::Walk(const std::function<void(GameObject&, Canvas&)>& visit) const {
  for (Canvas* canvas : CanvasesInOrder())
    if (canvas->gameObject->activeInHierarchy()) WalkObject(*canvas->gameObject, *canvas, visit);
}

void UiSystem::Layout(const ScreenState& screen) {
  for (Canvas* canvas : canvases_) canvas->Fit(screen);
  for (Selectable* s : selectables_)
    if (s->gameObject->activeInHierarchy()) s->BindTarget();
  ++pass_;
  // A canvas that has just joined is laid out whole: what is under it may never have been.
  for (Canvas* canvas : canvases_) {
    if (!canvas->wholeLayoutDue_ || !canvas->gameObject->activeInHierarchy()) continue;
    canvas->wholeLayoutDue_ = false;
    Unpark();
    Rect parent;
    const bool hasParent = canvas->rect_->ParentRect(parent);
    LayoutBranch(*canvas->gameObject, hasParent ? &parent : nullptr, true);
  }
  LayoutQueued();
}

// Lays out an object, then its children inside the rectangle it has just worked out (parents come first, so
// each element sees its parent's final rectangle). `parent` is the parent object's rectangle, if it has one.
// Children are visited only when this rectangle changed, or with `all`.
void UiSystem::LayoutBranch(GameObject& obj, const Rect* parent, bool all) {
  if (!obj.activeSelf()) return;
  Rect own;
  const Rect* ownRect = nullptr;
  bool changed = all;
  for (const auto& c : obj.components()) {
    if (c->serviceTag() != Component::ServiceTag::UiElement) continue;
    auto* rect = static_cast<RectTransform*>(c.get());
    rect->ReconcileWithin(parent);
    if (ownRect) {
      rect->laidPass_ = pass_;
      continue;
    }
    own = rect->RectWithin(parent);
    ownRect = &own;
    changed = rect->Settle(own, pass_) || changed;
  }
  if (!changed) return;
  for (Transform* child : obj.transform.children()) LayoutBranch(*child->gameObject, ownRect, all);
}

UiSystem::Reach UiSystem::Find(const RectTransform& r, int& depth) const {
  depth = 0;
  for (const GameObject* obj = r.gameObject;; ++depth) {
    if (!obj->activeSelf()) return Reach::Inactive;
    for (const Canvas* canvas : canvases_.items())
      if (canvas->gameObject == obj) return Reach::Laid;
    const Transform* parent = obj->transform.parent();
    if (!parent) return Reach::Outside;
    obj = parent->gameObject;
  }
}

void UiSystem::LayoutQueued() {
  due_.clear();
  for (RectTransform* r : queued_) {
    int depth = 0;
    switch (Find(*r, depth)) {
      case Reach::Laid: due_.push_back({depth, r}); break;
      case Reach::Outside: parked_.push_back(r); continue;
      case Reach::Inactive: break;  // going live asks again
    }
    r->queuedIn_ = nullptr;
  }
  queued_.clear();
  // Shallower first, so that each element is laid out inside its parent's final rectangle.
  std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.depth < b.depth; });
  for (const Due& d : due_) {
    if (d.rect->laidPass_ == pass_) continue;  // done with an ancestor that changed
    Rect parent;
    const bool hasParent = d.rect->ParentRect(parent);
    LayoutBranch(*d.rect->gameObject, hasParent ? &parent : nullptr, false);
  }
}

void UiSystem::Queue(RectTransform* r) {
  r->queuedIn_ = this;
  queued_.push_back(r);
}

void UiSystem::Forget(RectTransform* r) {
  std::erase(queued_, r);
  std::erase(parked_, r);
  r->queuedIn_ = nullptr;
}

void UiSystem::Unpark() {
  queued_.insert(queued_.end(), parked_.begin(), parked_.end());
  parked_.clear();
}

void UiSystem::OnParentChanged(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (c->serviceTag() == Component::ServiceTag::UiElement) static_cast<RectTransform*>(c.get())->MarkForLayout();
  if (!parked_.empty()) Unpark();
}

UiHit UiSystem::Raycast(Vector2 screen) const {
  UiHit hit;
  Walk([&](GameObject& obj, Canvas&) {
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    Selectable* control = nullptr;
    for (const auto& c : obj.components()) {
      if (!rect) rect = dynamic_cast<const RectTransform*>(c.get());
      if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && Catches(g)) graphic = g;
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsInteractable()) control = s;
    }
    if (!rect || (!graphic && !control) || !rect->ContainsScreenPoint(screen)) return;
    hit.object = &obj;
    hit.selectable = control;
    if (control) return;
    // A touch-catching picture on a control (its icon, its caption) hands the press to that control.
    for (Transform* p = obj.transform.parent(); p; p = p->parent()) {
      Selectable* owner = p->gameObject->GetComponent<Selectable>();
      if (owner && owner->isActiveAndEnabled()) {
        if (owner->IsInteractable()) hit.selectable = owner;
        break;
      }
    }
  });
  return hit;
}

void UiSystem::Process(const Pointer& pointer, const Controls& controls, const ScreenState& screen) {
  labels_.clear();
  Layout(screen);
  if (pointer.down) {
    const UiHit hit = Raycast(pointer.position);
    pressTaken_ = hit.object != nullptr;
    pressed_ = hit.selectable;
    if (pressed_) {
      pressed_->held_ = pressed_->over_ = true;
      pressed_->OnPointerDown(pointer.position);
    }
  } else if (pointer.held && pressed_) {
    pressed_->over_ = Raycast(pointer.position).selectable == pressed_;
    pressed_->OnDrag(pointer.position);
  }
  if (pointer.up) {
    if (Selectable* s = pressed_) {
      const bool over = Raycast(pointer.position).selectable == s;
      pressed_ = nullptr;
      s->held_ = s->over_ = false;
      s->OnPointerUp(over);
    }
  } else if (!pointer.held) {
    pressTaken_ = false;
  }
  focus_.Process(*this, pointer, controls);
}

void UiSystem::Forget(Selectable* s) {
  if (pressed_ == s) pressed_ = nullptr;
  focus_.Forget(s);
}
