/*
 * Turns the current clip's name and normalized time into angles for the body, arms and legs.
 * LateUpdate selects a formula by name and passes its result to Pose, which overwrites the
 * transforms outright, so nothing accumulates between frames. Missing limbs are skipped, but
 * without an animator or model nothing is posed.
 */
#include "content/enemies/EnemyPose.h"

#include <cmath>
#include <string_view>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kTau = 6.2831853f;

// Rises from 0 to 1 at t = 0.5 and returns to 0 at t = 1, so a looping sway joins up without a
// jump.
float Wave(float t) { return 0.5f - 0.5f * std::cos(t * kTau); }

// Not clamped: a negative t goes past a, away from b, which the strike's pull back relies on.
Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void EnemyPose::LateUpdate() {
  if (!animator || !model) return;
  const AnimationClip* clip = animator->currentClip();
  const std::string_view name = clip ? std::string_view(clip->name) : std::string_view("Idle");
  const float t = animator->normalizedTime();
  // About x a positive angle leans the body (or swings a leg) forward; an arm swings forward with a negative one.
  if (name == "Move") {
    const float s = std::sin(t * kTau);
    Pose(0.06f * std::fabs(s), {10, 0, 0}, weaponRest + Vector3(25 * s, 0, 0), {-25 * s, 0, 0}, 35 * s);
  } else if (name == "Strike") {
    // A quick pull back, then the blow lands at a third of the clip and is held.
    const float drive = t < 0.15f ? -0.4f * t / 0.15f : std::fmin(1.0f, (t - 0.15f) / 0.2f);
    // With rest 0 and strike -90 about x, t = 0.075 gives drive -0.2 and an arm at +18; t = 0.25
    // gives 0.5 and -45. From t = 0.35 the drive stays at 1.
    Pose(0, {12 * drive, 0, 0}, Mix(weaponRest, weaponStrike, drive), {20 * drive, 0, 0}, 20 * drive);
  } else if (name == "Ready") {
    const float tremble = 3 * std::sin(t * kTau * 4);
    Pose(0, {-10, 0, 0}, weaponReady + Vector3(tremble, 0, 0), {-60, 0, 0}, 10);
  } else if (name == "Hit") {
    Pose(0, {-20 * (1 - t), 0, 0}, weaponRest + Vector3(30, 0, 0), {30, 0, 0}, 0);
  } else if (name == "Dead") {
    // The fall is complete at t = 0.4, and the body then lies still for the rest of the clip.
    const float fall = std::fmin(1.0f, t * 2.5f);
    Pose(-0.6f * fall, {-85 * fall, 0, 0}, weaponRest + Vector3(40, 0, 0), {40, 0, 0}, 0);
  } else {
    // Also reached when no clip is playing or its name is unknown.
    Pose(0.03f * Wave(t), {0, 0, 0}, weaponRest + Vector3(-4 * Wave(t), 0, 0), {3 * Wave(t), 0, 0}, 0);
  }
}

void EnemyPose::Pose(float bob, Vector3 lean, Vector3 weapon, Vector3 other, float stride) {
  // Replaces the model's local offset, so the model pivot has to sit at the root's origin; limbs
  // are only rotated and keep their places.
  model->transform.localPosition = {0, bob, 0};
  model->transform.localRotation = Math::Euler(lean);
  if (weaponArm) weaponArm->transform.localRotation = Math::Euler(weapon);
  if (otherArm) otherArm->transform.localRotation = Math::Euler(other);
  if (legR) legR->transform.localRotation = Math::Euler(stride, 0, 0);
  if (legL) legL->transform.localRotation = Math::Euler(-stride, 0, 0);
}
