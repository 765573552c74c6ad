/*
 * Multiplies a graphic's colour by the tint of the control bound to it, if any.
 */
#include "host/ui/Graphic.h"

#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Selectable.h"

RectTransform* Graphic::rectTransform() const {
  // A miss is not kept, so a RectTransform added later is still found.
  if (!rect_) rect_ = GetComponent<RectTransform>();
  return rect_;
}

Color Graphic::drawColor() const {
  if (!tintSource_) return color;
  const Color t = tintSource_->tint();
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void Graphic::OnDestroy() { tintSource_ = nullptr; }
