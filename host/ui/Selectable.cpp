/*
 * Derives a control's tint from its state and links the control to the graphic that shows it. The
 * link is undone when the target changes or the control is destroyed, so no graphic keeps a
 * pointer to a dead control.
 */
#include "host/ui/Selectable.h"

#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiSystem.h"

Color Selectable::tint() const {
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

void Selectable::BindTarget() {
  Graphic* target = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (target == bound_) return;
  // Cleared only if still ours, since another control may have bound the same graphic since.
  if (bound_ && bound_->tintSource_ == this) bound_->tintSource_ = nullptr;
  bound_ = target;
  if (bound_) bound_->tintSource_ = this;
}

void Selectable::Awake() { UiSystem::Current().selectables_.Add(this); }

void Selectable::OnDisable() {
  held_ = over_ = false;
  if (Engine::HasCurrent()) UiSystem::Current().Forget(this);
}

void Selectable::OnDestroy() {
  if (Engine::HasCurrent()) {
    UiSystem::Current().selectables_.Remove(this);
    UiSystem::Current().Forget(this);
  }
  if (bound_ && bound_->tintSource_ == this) bound_->tintSource_ = nullptr;
  bound_ = nullptr;
}
