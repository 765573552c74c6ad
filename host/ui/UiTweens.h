#pragma once
// Tween shortcuts for UI elements. Target: the component; owner: its GameObject (see host/tweens/Tween.h).
#include "host/tweens/Tween.h"

class Graphic;
class Image;
class RectTransform;
class Slider;

// Colour and alpha of an image, a text or UI particles.
Tween DOColor(Graphic* graphic, Color to, float duration);
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOFillAmount(Image* image, float to, float duration);
Tween DOAnchorPos(RectTransform* rect, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform* rect, float to, float duration);
Tween DOAnchorPosY(RectTransform* rect, float to, float duration);
Tween DOSizeDelta(RectTransform* rect, Vector2 to, float duration);
Tween DOValue(Slider* slider, float to, float duration);
