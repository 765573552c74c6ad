/*
 * Scales and centres a root canvas on the window. OnEnable registers only a canvas with no canvas
 * above it, and OnDisable takes it out of the same UI system. Awake makes sure of the rectangle
 * that Fit relies on.
 */
#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"

float Canvas::ScaleFactorFor(const ScreenState& s) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
  const float w = float(s.width) / referenceResolution.x, h = float(s.height) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatch::Expand: return std::min(w, h);
    case ScreenMatch::Shrink: return std::max(w, h);
    case ScreenMatch::MatchWidthOrHeight: break;
  }
  const float m = Math::Clamp01(matchWidthOrHeight);
  // Blends the ratios by their logarithms, so doubling and halving cancel out: w 2 and h 0.5 at m
  // 0.5 give 1, not 1.25.
  return std::exp2(std::log2(w) * (1 - m) + std::log2(h) * m);
}

float Canvas::scaleFactor() const { return ScaleFactorFor(Engine::Current().screen); }

void Canvas::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject->AddComponent<RectTransform>();
}

void Canvas::Fit(const ScreenState& s) {
  const float k = ScaleFactorFor(s);
  transform->SetPosition({s.width * 0.5f, s.height * 0.5f, 0});
  transform->SetRotation(Quaternion(1, 0, 0, 0));
  transform->localScale = {k, k, 1};
  if (rect_->pivot() != Vector2(0.5f, 0.5f)) rect_->SetPivot({0.5f, 0.5f});
  // The size is divided by the scale so that it fills the window once scaled: 540 pixels at k 0.5
  // make 1080 units.
  rect_->SetSizeDelta({float(s.width) / k, float(s.height) / k});
}

void Canvas::OnEnable() {
  // A canvas inside another is laid out as an ordinary element of it.
  for (const Transform* p = transform->parent(); p; p = p->parent())
    if (p->gameObject->GetComponent<Canvas>()) return;
  system_ = &UiSystem::Current();
  system_->canvases_.Add(this);
  wholeLayoutDue_ = true;
  // Laid out at once, so that what is built under it can read where its elements are.
  system_->Layout(Engine::Current().screen);
}

void Canvas::OnDisable() {
  // A nested canvas left system_ null in OnEnable, so it has nothing to remove.
  if (system_) system_->canvases_.Remove(this);
  system_ = nullptr;
}
