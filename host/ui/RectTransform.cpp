#include "host/ui/RectTransform.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/ui/UiSystem.h"

const RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform->parent();
  // Only a found rectangle is kept: a parent may get its RectTransform after its children.
  if (p != cachedParent_ || !cachedParentRect_) {
    cachedParent_ = p;
    cachedParentRect_ = p ? p->gameObject->GetComponent<RectTransform>() : nullptr;
  }
  return cachedParentRect_;
}

void RectTransform::ReconcileFirstOrMoved(const Rect* parent) {
  const Transform* p = transform->parent();
  if (anchorKnown_) {
    // A new parent keeps the local position as it was set.
    anchorPoint_ = AnchorPointFor(parent, anchorMin_, anchorMax_, pivot_);
    anchorParent_ = p;
    return;
  }
  // A fresh element sits at its anchor: its position so far counts as relative to the default anchors.
  anchorPoint_ = AnchorPointFor(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  anchorParent_ = p;
  anchorKnown_ = true;
  Follow(AnchorPointFor(parent, anchorMin_, anchorMax_, pivot_));
}

void RectTransform::Reconcile() {
  Rect r;
  ReconcileWithin(ParentRect(r) ? &r : nullptr);
}

bool RectTransform::ParentRect(Rect& out) const {
  const RectTransform* parent = parentRect();
  if (parent) out = parent->rect();
  return parent != nullptr;
}

void RectTransform::MarkForLayout() {
  // An element that is not live asks when it goes live.
  if (!queuedIn_ && gameObject && gameObject->activeInHierarchy()) UiSystem::Current().Queue(this);
}

void RectTransform::OnDestroy() {
  if (queuedIn_) queuedIn_->Forget(this);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  MarkForLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Reconcile();
  anchorMin_ = min;
  anchorMax_ = max;
  Reconcile();
  MarkForLayout();
}

void RectTransform::SetPivot(Vector2 p) {
  Reconcile();
  pivot_ = p;
  Reconcile();
  MarkForLayout();
}

void RectTransform::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::anchoredPosition() {
  Reconcile();
  return Vector2(transform->localPosition) - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Reconcile();
  transform->localPosition.x = anchorPoint_.x + position.x;
  transform->localPosition.y = anchorPoint_.y + position.y;
}

Vector2 RectTransform::size() const { return rect().size(); }

Rect RectTransform::rect() const {
  Rect r;
  return ParentRect(r) ? RectWithin(&r) : RectWithin(nullptr);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = transform->TransformPoint({r.x, r.y, 0});
  corners[1] = transform->TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = transform->TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = transform->TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
  Vector3 c[4];
  GetWorldCorners(c);
  // Inside a convex quad: on the same side of all four edges. A collapsed quad (scale 0) holds nothing.
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 a(c[i]), b(c[(i + 1) % 4]);
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) < 1e-9f) continue;
    if (sign == 0)
      sign = cross;
    else if ((cross > 0) != (sign > 0))
      return false;
  }
  const Vector2 d1 = Vector2(c[2] - c[0]), d2 = Vector2(c[3] - c[1]);
  return std::fabs(d1.x * d2.y - d1.y * d2.x) > 1e-6f;
}
