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

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

using Math::AboutX;

// The leans and arm angles some clips hold throughout, turned once.
const Quaternion kMoveLean = AboutX(10), kReadyLean = AboutX(-10), kReadyArm = AboutX(-60), kHitArm = AboutX(30),
                 kDeadArm = AboutX(40);
}  // namespace

void EnemyPose::LateUpdate() {
  if (!animator || !model) return;
  const AnimationClip* clip = animator->currentClip();
  const std::string_view name = clip ? std::string_view(clip->name) : std::string_view("Idle");
  const float t = animator->normalizedTime();
  // About x a positive angle leans the body (or swings a leg) forward; an arm swings forward with a negative one.
  if (name == "Move") {
    const float s = std::sin(t * kTau);
    Pose(0.06f * std::fabs(s), kMoveLean, weaponRest + Vector3(25 * s, 0, 0), AboutX(-25 * s), 35 * s);
  } else if (name == "Strike") {
    // A quick pull back, then the blow lands at a third of the clip and is held.
    const float drive = t < 0.15f ? -0.4f * t / 0.15f : std::fmin(1.0f, (t - 0.15f) / 0.2f);
    Pose(0, AboutX(12 * drive), Mix(weaponRest, weaponStrike, drive), AboutX(20 * drive), 20 * drive);
  } else if (name == "Ready") {
    const float tremble = 3 * std::sin(t * kTau * 4);
    Pose(0, kReadyLean, weaponReady + Vector3(tremble, 0, 0), kReadyArm, 10);
  } else if (name == "Hit") {
    Pose(0, AboutX(-20 * (1 - t)), weaponRest + Vector3(30, 0, 0), kHitArm, 0);
  } else if (name == "Dead") {
    const float fall = std::fmin(1.0f, t * 2.5f);
    Pose(-0.6f * fall, AboutX(-85 * fall), weaponRest + Vector3(40, 0, 0), kDeadArm, 0);
  } else {
    const float w = Wave(t);
    Pose(0.03f * w, Quaternion(1, 0, 0, 0), weaponRest + Vector3(-4 * w, 0, 0), AboutX(3 * w), 0);
  }
}

void EnemyPose::Pose(float bob, const Quaternion& lean, Vector3 weapon, const Quaternion& other, float stride) {
  model->transform.localPosition = {0, bob, 0};
  model->transform.localRotation = lean;
  if (weaponArm) weaponArm->transform.localRotation = Math::Euler(weapon);
  if (otherArm) otherArm->transform.localRotation = other;
  // The legs swing opposite ways: one turn serves both (sine is odd, cosine even, bit for bit; 0 - x keeps a
  // still leg's +0).
  const Quaternion swing = AboutX(stride);
  if (legR) legR->transform.localRotation = swing;
  if (legL) legL->transform.localRotation = Quaternion(swing.w, 0.0f - swing.x, swing.y, swing.z);
}
