/*
 * Each shortcut hands Tweens a getter and a setter for one property and sets the component as the
 * tween's target. The lambdas keep a raw pointer, so the component has to exist whenever the tween
 * reads or writes it.
 */
#include "host/ui/UiTweens.h"

#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

Tween ColorTo(Graphic* g, Color to, float duration) {
  return Tweens::To([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration).SetTarget(g);
}

// Only the end alpha is given, though the callbacks carry the whole colour.
Tween FadeTo(Graphic* g, float alpha, float duration) {
  return Tweens::ToAlpha([g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration).SetTarget(g);
}

Tween FillAmountTo(Image* image, float to, float duration) {
  return Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
                    duration)
      .SetTarget(image);
}

Tween AnchorPosTo(RectTransform* r, Vector2 to, float duration) {
  return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration)
      .SetTarget(r);
}

Tween AnchorPosXTo(RectTransform* r, float to, float duration) {
  // Axis 0 is x; the callbacks still pass the whole position.
  return Tweens::ToAxis([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, 0,
                        duration)
      .SetTarget(r);
}

Tween AnchorPosYTo(RectTransform* r, float to, float duration) {
  // Axis 1 is y.
  return Tweens::ToAxis([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, 1,
                        duration)
      .SetTarget(r);
}

Tween SizeDeltaTo(RectTransform* r, Vector2 to, float duration) {
  return Tweens::To([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration).SetTarget(r);
}

// Goes through SetValue, so handlers run whenever a step changes the value, and the slider's range
// holds: with a maximum of 1, a tween to 1.5 leaves it at 1.
Tween ValueTo(Slider* s, float to, float duration) {
  return Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration).SetTarget(s);
}
