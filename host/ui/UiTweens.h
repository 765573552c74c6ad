#pragma once
// Tween shortcuts for UI elements. Target: the component; owner: its GameObject (see host/tweens/Tween.h).
#include "host/tweens/Tween.h"

class Graphic;
class Image;
class RectTransform;
class Slider;

// Colour and alpha of an image, a text or UI particles.
Tween ColorTo(Graphic* graphic, Color to, float duration);
Tween FadeTo(Graphic* graphic, float alpha, float duration);
Tween FillAmountTo(Image* image, float to, float duration);
Tween AnchorPosTo(RectTransform* rect, Vector2 to, float duration);
Tween AnchorPosXTo(RectTransform* rect, float to, float duration);
Tween AnchorPosYTo(RectTransform* rect, float to, float duration);
Tween SizeDeltaTo(RectTransform* rect, Vector2 to, float duration);
Tween ValueTo(Slider* slider, float to, float duration);
