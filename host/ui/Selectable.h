#pragma once
// Base of the controls that take presses (buttons, sliders). A live, interactable control catches presses
// on its whole rectangle; a non-interactable or inactive one lets them through. Its target graphic (the
// graphic on its own object unless set) is tinted by its state: pressed while held under the pointer,
// faded while not interactable.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Graphic;
class UiSystem;

class Selectable : public Component {
 public:
  bool interactable = true;
  // Reached by the keys and sticks on panels; off for controls the fight keeps on screen.
  bool navigable = true;
  // Where the keys' focus lands when a panel opens, before the panel's first button.
  bool firstFocus = false;
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // Holding the current press with the pointer over it.
  bool isPressed() const { return held_ && over_; }
  Color tint() const;
  // Ties the target graphic's tint to this control (the UI system does it every frame).
  void BindTarget();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  friend class UiSystem;
  virtual void OnPointerDown(Vector2 /*screen*/) {}
  virtual void OnDrag(Vector2 /*screen*/) {}
  virtual void OnPointerUp(bool /*overThis*/) {}

 private:
  bool held_ = false;
  bool over_ = false;
  Graphic* bound_ = nullptr;
};
