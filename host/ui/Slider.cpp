/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Presses and drags become a fraction of the slider's rectangle, then go through SetValue like any
 * other change.
 */
#include "host/ui/Slider.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"

float Slider::Constrain(float v) const {
  // The limits may be given in either order; sorting them keeps the clamp valid.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Math::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Constrain(v);
  // Compared after constraining, so with whole numbers 3.2 on a value of 3 notifies no one.
  // Handlers run last and find the value and visuals already updated.
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Also holds for swapped limits: from 10 to 0, a value of 2.5 gives 0.75.
  return maxValue == minValue ? 0.0f : Math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Awake() {
  Selectable::Awake();
  value_ = Constrain(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (fillRect) {
    Vector2 min{0, 0}, max{1, 1};
    // Reversed, the fill grows from the far end: t 0.25 covers 0.75 to 1, and the handle sits at
    // 0.75.
    if (reversed)
      min[axis] = 1 - t;
    else
      max[axis] = t;
    fillRect->SetAnchors(min, max);
  }
  if (handleRect) {
    Vector2 min = handleRect->anchorMin(), max = handleRect->anchorMax();
    min[axis] = max[axis] = reversed ? 1 - t : t;
    handleRect->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Vector3 local = transform->InverseTransformPoint({screen.x, screen.y, 0});
  const Rect r = rect->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // Local coordinates start at the pivot, hence the subtraction: with width 200 and a centred
  // pivot, r.x is -100 and local.x 50 gives 0.75.
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  t = Math::Clamp01(t);
  if (reversed) t = 1 - t;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(Vector2 screen) {
  if (IsInteractable()) SetFromPointer(screen);
}

void Slider::OnDrag(Vector2 screen) {
  if (IsInteractable()) SetFromPointer(screen);
}
