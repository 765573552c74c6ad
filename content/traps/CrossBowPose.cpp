/*
 * Turns the current clip and its progress into string, bow and lane poses once a frame. It keeps
 * no state between frames, and without an animator, bow or string it does nothing.
 */
#include "content/traps/CrossBowPose.h"

#include <string_view>

#include "host/animation/Animator.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kStringRest = 0.55f;
constexpr float kStringDraw = 0.4f;
constexpr float kKick = 0.25f;
constexpr float kLaneFaint = 0.06f;
constexpr float kLaneBright = 0.45f;
}  // namespace

void CrossBowPose::LateUpdate() {
  if (!animator || !bow || !string) return;
  const AnimationClip* clip = animator->currentClip();
  const bool shooting = clip && std::string_view(clip->name) == "Shoot";
  const float t = animator->normalizedTime();
  const float drawn = shooting ? 0 : t;
  // Halfway through the reload z is 0.55 - 0.4 * 0.5 = 0.35; in the shot it is 0.55 again.
  string->transform.localPosition.z = kStringRest - kStringDraw * drawn;
  bow->transform.localPosition.z = shooting ? -kKick * (1 - t) : 0;
  // The cube keeps the lane faint until late: about 0.11 halfway, 0.45 at the end.
  if (lane) lane->material()->color.a = shooting ? kLaneBright : kLaneFaint + (kLaneBright - kLaneFaint) * t * t * t;
}
