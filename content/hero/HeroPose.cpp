#include "content/hero/HeroPose.h"

#include <cmath>
#include <string_view>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kTau = 6.2831853f;

// 0..1..0 over a phase of 0..1.
float Wave(float t) { return 0.5f - 0.5f * std::cos(t * kTau); }
}  // namespace

void HeroPose::LateUpdate() {
  if (!animator || !model) return;
  const AnimationClip* clip = animator->currentClip();
  const std::string_view name = clip ? std::string_view(clip->name) : std::string_view("Idle");
  const float t = animator->normalizedTime();
  // Angles about z lean the body along its facing (+x); about y they sweep an arm across the front.
  if (name == "Run") {
    const float s = std::sin(t * kTau);
    Pose(0.08f * std::fabs(s), {0, 0, -12}, {0, 0, 30 * s}, {0, 0, -30 * s}, 38 * s);
  } else if (name == "Walk") {
    // The lobby's stroll: upright, a short stride, the sword arm swinging a little.
    const float s = std::sin(t * kTau);
    Pose(0.04f * std::fabs(s), {0, 0, -3}, {0, 0, 14 * s}, {0, 0, -18 * s}, 24 * s);
  } else if (name == "Strike") {
    // Wind up across the body, then a fast sweep through the front at mid-clip.
    const float swing = t < 0.4f ? t / 0.4f : (t < 0.6f ? 1 - (t - 0.4f) / 0.2f * 2 : -1 + (t - 0.6f) / 0.4f);
    Pose(0, {0, 25 * swing, -6}, {0, 70 * swing, 70}, {0, 0, -10}, 0);
  } else if (name == "Hit") {
    Pose(0, {0, 0, 18 * (1 - t)}, {0, 0, -25}, {0, 0, -25}, 0);
  } else if (name == "Entrance") {
    Pose(0.1f * Wave(t), {0, 0, 0}, {0, 0, 150}, {0, 0, 150}, 0);
  } else if (name == "Victory") {
    Pose(0.15f * Wave(t), {0, 0, 0}, {0, 0, 165}, {0, 0, 20 + 10 * Wave(t)}, 0);
  } else if (name == "Dead") {
    const float fall = std::fmin(1.0f, t * 2);
    Pose(-0.7f * fall, {0, 0, 90 * fall}, {0, 0, 60}, {0, 0, 60}, 0);
  } else {
    Pose(0.03f * Wave(t), {0, 0, 0}, {0, 0, 8 + 4 * Wave(t)}, {0, 0, -6}, 0);
  }
}

void HeroPose::Pose(float bob, Vector3 lean, Vector3 swordArm, Vector3 shieldArm, float stride) {
  model->transform.localPosition = {0, bob, 0};
  model->transform.localRotation = Math::Euler(lean);
  if (armR) armR->transform.localRotation = Math::Euler(swordArm);
  if (armL) armL->transform.localRotation = Math::Euler(shieldArm);
  if (legR) legR->transform.localRotation = Math::Euler(0, 0, stride);
  if (legL) legL->transform.localRotation = Math::Euler(0, 0, -stride);
}
