#pragma once
// Placement of a UI element inside its parent's rectangle, in the UI units of its canvas.
// The object's Transform stays the truth for position, rotation and scale (so game code may move a UI
// element by its position, in window pixels, or by its local position); this component adds anchors, pivot
// and size, and keeps the anchored position when the parent's rectangle, the anchors or the pivot change.
//
//   anchors: where in the parent's rectangle (0..1 each way) the element hangs; apart, they stretch it.
//   pivot: the point of the element (0..1 each way) that its position places and it turns and scales about.
//   anchoredPosition: the pivot's offset from the anchor point (the pivot-weighted point between the anchors).
//   sizeDelta: size beyond the stretch between the anchors (its whole size when the anchors meet).
#include <cstdint>

#include "host/core/Math.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"
#include "host/ui/Rect.h"

class UiSystem;

class RectTransform : public Component {
 public:
  RectTransform() { serviceTag_ = ServiceTag::UiElement; }

  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  void SetAnchorMin(Vector2 a) { SetAnchors(a, anchorMax_); }
  void SetAnchorMax(Vector2 a) { SetAnchors(anchorMin_, a); }
  void SetAnchors(Vector2 min, Vector2 max);
  // Both anchors on one point of the parent (its centre is (0.5, 0.5)).
  void SetAnchor(Vector2 point) { SetAnchors(point, point); }
  void SetPivot(Vector2 p);
  // Fills the parent exactly.
  void StretchToParent();

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 position);

  // The element's rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The parent's rectangle, as rect() works it out; false when the parent has no RectTransform.
  bool ParentRect(Rect& out) const;
  Vector2 size() const;
  // Corners in world space (window pixels under a canvas): lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  // Brings the position up to date with the parent's rectangle.
  void Reconcile();
  // The same, given the parent's rectangle (null without a parent rectangle): the UI system's layout pass
  // hands each element the rectangle it has just worked out for the parent, so no element walks up its
  // ancestors.
  // Inline: the layout pass runs both for every element it visits.
  void ReconcileWithin(const Rect* parent) {
    if (!anchorKnown_ || transform->parent() != anchorParent_) return ReconcileFirstOrMoved(parent);
    Follow(AnchorPointFor(parent, anchorMin_, anchorMax_, pivot_));
  }
  // The element's rectangle inside a parent rectangle (null without one).
  Rect RectWithin(const Rect* parent) const {
    const Vector2 s = sizeDelta_ + (parent ? (anchorMax_ - anchorMin_) * parent->size() : Vector2(0, 0));
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  }
  // Asks the UI system for a layout of this element (and of its children, should its rectangle change).
  void MarkForLayout();

  void OnEnable() override { MarkForLayout(); }
  void OnDestroy() override;

 private:
  friend class UiSystem;
  // Records the rectangle the layout pass has just worked out; true when it differs from the last one (or
  // there was none), so that the children must follow.
  bool Settle(const Rect& laid, std::uint32_t pass) {
    laidPass_ = pass;
    if (laidKnown_ && laid == laid_) return false;
    laid_ = laid;
    laidKnown_ = true;
    return true;
  }
  static Vector2 AnchorPointFor(const Rect* parent, Vector2 min, Vector2 max, Vector2 pivot) {
    if (!parent) return {0, 0};
    const Vector2 a = min + (max - min) * pivot;
    return parent->min() + a * parent->size();
  }
  // Moves the element with its anchor point.
  void Follow(Vector2 now) {
    if (now == anchorPoint_) return;
    transform->localPosition.x += now.x - anchorPoint_.x;
    transform->localPosition.y += now.y - anchorPoint_.y;
    anchorPoint_ = now;
  }
  void ReconcileFirstOrMoved(const Rect* parent);
  const RectTransform* parentRect() const;

  Vector2 sizeDelta_{100, 100};
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchorPoint_{0, 0};  // in the parent's local space, as of the last reconcile
  const Transform* anchorParent_ = nullptr;
  bool anchorKnown_ = false;
  mutable const Transform* cachedParent_ = nullptr;
  mutable const RectTransform* cachedParentRect_ = nullptr;
  // The layout pass's record: the rectangle it last worked out, and in which pass.
  Rect laid_{};
  bool laidKnown_ = false;
  UiSystem* queuedIn_ = nullptr;  // the UI system whose list of elements due a layout holds this one
  std::uint32_t laidPass_ = 0;
};
