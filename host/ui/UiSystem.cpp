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

// Lays out an object, then its children inside the rectangle it has just worked out (parents come first, so
// each element sees its parent's final rectangle). `parent` is the parent object's rectangle, if it has one;
// the walk's first object finds its own.
void LayoutObject(GameObject& obj, const Rect* parent, bool first) {
  if (!obj.activeSelf()) return;
  Rect own;
  const Rect* ownRect = nullptr;
  for (const auto& c : obj.components()) {
    if (c->serviceTag() == Component::ServiceTag::UiElement) {
      auto* rect = static_cast<RectTransform*>(c.get());
      if (first)
        rect->Reconcile();
      else
        rect->ReconcileWithin(parent);
      if (ownRect) continue;
      own = first ? rect->rect() : rect->RectWithin(parent);
      ownRect = &own;
    } else if (c->serviceTag() == Component::ServiceTag::UiControl) {
      static_cast<Selectable*>(c.get())->BindTarget();
    }
  }
  for (Transform* child : obj.transform.children()) LayoutObject(*child->gameObject, ownRect, false);
}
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
  for (Canvas* canvas : CanvasesInOrder())
    if (canvas->gameObject->activeInHierarchy()) LayoutObject(*canvas->gameObject, nullptr, true);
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

void UiSystem::Process(const Pointer& pointer, const ScreenState& screen) {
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
}

void UiSystem::Forget(Selectable* s) {
  if (pressed_ == s) pressed_ = nullptr;
}
