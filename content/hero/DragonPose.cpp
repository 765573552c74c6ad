#include "content/hero/DragonPose.h"

#include <cmath>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kWingSweep = 35;  // degrees either side of level
constexpr float kLunge = 0.35f;   // how far the head darts forward at the breath
constexpr float kHeadAhead = 0.9f;
}  // namespace

void DragonPose::LateUpdate() {
  phase_ = std::fmod(phase_ + Time::deltaTime() * beatsPerSecond, 1.0f);
  const float beat = kWingSweep * std::sin(phase_ * kTwoPi);
  if (wingL) wingL->transform.localRotation = Math::Euler(0, 0, beat);
  if (wingR) wingR->transform.localRotation = Math::Euler(0, 0, -beat);
  if (!head || !animator) return;
  const bool breathing = animator->GetInteger("Attack") == 1;
  // The lunge peaks at the clip's middle, where the breath fires.
  const float t = breathing ? animator->normalizedTime("Attack") : 0;
  const float lunge = breathing ? kLunge * std::sin(t * kTwoPi * 0.5f) : 0;
  head->transform.localPosition = {0, 0.25f, kHeadAhead + lunge};
}
