/*
 * Restarts the fade of its target's material on each enable; without a target it does nothing.
 */
#include "content/hero/FlashFade.h"

#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTweens.h"

void FlashFade::OnEnable() {
  if (!target) return;
  Material* look = target->material();
  // An unfinished fade would otherwise go on pulling the alpha down against the new one.
  Tweens::Kill(look);
  look->color.a = alpha;
  FadeTo(target, 0, time).SetEase(Ease::InQuad);
}
