#pragma once
// Base of what a canvas draws: images, texts and UI particles. Drawn in hierarchy order (a later sibling or a
// deeper child over an earlier one). A graphic that catches touches takes the press when it is topmost
// under the pointer, so whatever lies under it gets nothing.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = false;

  RectTransform* rectTransform() const;
  // The colour as drawn: `color` times the state tint of the control it belongs to (pressed, disabled).
  Color drawColor() const;

  void OnDestroy() override;

 private:
  friend class Selectable;
  const Selectable* tintSource_ = nullptr;
  mutable RectTransform* rect_ = nullptr;
};
