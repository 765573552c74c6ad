/*
 * Clamps the fill on entry, so 1.5 is stored as 1.
 */
#include "host/ui/Image.h"

#include "host/core/Math.h"

void Image::SetFillAmount(float amount) { fillAmount_ = Math::Clamp01(amount); }
