#include "host/ui/UiTweens.h"

#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

Tween DOColor(Graphic* g, Color to, float duration) {
  return DOTween::To([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration).SetTarget(g);
}

Tween DOFade(Graphic* g, float alpha, float duration) {
  return DOTween::ToAlpha([g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration).SetTarget(g);
}

Tween DOFillAmount(Image* image, float to, float duration) {
  return DOTween::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
                     duration)
      .SetTarget(image);
}

Tween DOAnchorPos(RectTransform* r, Vector2 to, float duration) {
  return DOTween::To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration)
      .SetTarget(r);
}

Tween DOAnchorPosX(RectTransform* r, float to, float duration) {
  return DOTween::ToAxis([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, 0,
                         duration)
      .SetTarget(r);
}

Tween DOAnchorPosY(RectTransform* r, float to, float duration) {
  return DOTween::ToAxis([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, 1,
                         duration)
      .SetTarget(r);
}

Tween DOSizeDelta(RectTransform* r, Vector2 to, float duration) {
  return DOTween::To([r] { return r->sizeDelta; }, [r](Vector2 v) { r->sizeDelta = v; }, to, duration).SetTarget(r);
}

Tween DOValue(Slider* s, float to, float duration) {
  return DOTween::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration).SetTarget(s);
}
