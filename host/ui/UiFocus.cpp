#include "host/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "host/input/Controls.h"
#include "host/input/Pointer.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"

namespace {
// A stick pushed this far along an axis presses that way.
constexpr float kPress = 0.5f;
// Buttons off the pressed direction are reached only when nothing lies straight that way.
constexpr float kAcrossWeight = 2;

bool Candidate(const Button* b) { return b && b->navigable && b->IsInteractable(); }

Vector2 Centre(const Button& b) {
  Vector3 c[4];
  b.gameObject->GetComponent<RectTransform>()->GetWorldCorners(c);
  return Vector2(c[0] + c[2]) * 0.5f;
}

float Pushed(float along) { return along >= kPress ? 1.0f : along <= -kPress ? -1.0f : 0.0f; }

// The way newly pushed since the last frame: a key pressed while another is held is a press of its own, and
// of two axes pushed at once the stronger one wins.
Vector2 NewPress(Vector2 steer, Vector2 last) {
  const Vector2 now(Pushed(steer.x), Pushed(steer.y));
  const bool x = now.x != 0 && now.x != last.x, y = now.y != 0 && now.y != last.y;
  if (x && (!y || std::fabs(steer.x) >= std::fabs(steer.y))) return {now.x, 0};
  if (y) return {0, now.y};
  return {0, 0};
}

template <class Visit>
void EachButton(const UiSystem& ui, Visit&& visit) {
  ui.Walk([&](GameObject& obj, Canvas&) {
    if (Button* b = obj.GetComponent<Button>(); Candidate(b)) visit(b);
  });
}
}  // namespace

bool UiFocus::Reachable(const UiSystem& ui, Button* button) const {
  return Candidate(button) && button->gameObject->GetComponent<RectTransform>() &&
         ui.Raycast(Centre(*button)).selectable == button;
}

Button* UiFocus::First(const UiSystem& ui) const {
  // Most frames of a fight played on the keys have no button for them at all: the live controls tell
  // without a walk of the whole UI.
  if (std::none_of(ui.selectables_.begin(), ui.selectables_.end(),
                   [](Selectable* s) { return Candidate(dynamic_cast<Button*>(s)); }))
    return nullptr;
  Button* first = nullptr;
  Button* marked = nullptr;
  EachButton(ui, [&](Button* b) {
    if (marked || (first && !b->firstFocus) || !Reachable(ui, b)) return;
    if (!first) first = b;
    if (b->firstFocus) marked = b;
  });
  return marked ? marked : first;
}

Button* UiFocus::Nearest(const UiSystem& ui, Vector2 direction) const {
  const Vector2 from = Centre(*focused_);
  Button* best = nullptr;
  float bestScore = 0;
  EachButton(ui, [&](Button* b) {
    if (b == focused_) return;
    const Vector2 offset = Centre(*b) - from;
    const float along = glm::dot(offset, direction);
    if (along <= 1) return;
    const float score = along + kAcrossWeight * std::fabs(offset.x * direction.y - offset.y * direction.x);
    if ((!best || score < bestScore) && Reachable(ui, b)) {
      best = b;
      bestScore = score;
    }
  });
  return best;
}

void UiFocus::Process(const UiSystem& ui, const Pointer& pointer, const Controls& controls) {
  const Vector2 steer = NewPress(controls.steer, lastSteer_);
  const bool pressed = steer != Vector2(0);
  lastSteer_ = Vector2(Pushed(controls.steer.x), Pushed(controls.steer.y));
  if (pointer.down) keys_ = false;
  if (pressed || controls.confirm || controls.chargeDown) keys_ = true;
  if (!keys_ || pointer.held) {
    focused_ = nullptr;
    return;
  }
  // The press that shows the focus only shows it.
  if (!Reachable(ui, focused_)) {
    focused_ = First(ui);
    return;
  }
  if (pressed)
    if (Button* next = Nearest(ui, steer)) focused_ = next;
  if (controls.confirm) focused_->Submit();
}

void UiFocus::Forget(const Selectable* control) {
  if (focused_ == control) focused_ = nullptr;
}
