/*
 * Turns the playing clip's name and phase into a pose for body, arms and legs. Each branch writes
 * complete local positions and rotations rather than adding to the last ones, so nothing drifts
 * and a change of clip takes over at once. An unknown name, or no clip, gives the standing sway.
 */
#include "content/lobby/FolkPose.h"

#include <cmath>
#include <string_view>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kTau = 6.2831853f;
// The hips' height over the feet: the body stands on the ground at this lift.
constexpr float kLift = 0.3f;

// A missing limb is skipped, so a body may lack arms or legs.
void Turn(GameObject* part, float x, float z = 0) {
  if (part) part->transform.localRotation = Math::Euler(x, 0, z);
}
}  // namespace

void FolkPose::LateUpdate() {
  if (!animator || !body) return;
  const AnimationClip* clip = animator->currentClip();
  const std::string_view name = clip ? std::string_view(clip->name) : std::string_view("Stand");
  const float t = animator->normalizedTime();
  const float s = std::sin(t * kTau);
  // Angles about x swing a limb forwards (negative) and back along the facing (+z).
  if (name == "Walk") {
    // The absolute value lifts the body twice a cycle, once per step. At t = 0.25, s is 1: the
    // lift is 0.35, the right leg is 30 degrees forward and the right arm 28 back, opposite to
    // each other as in a real walk.
    body->transform.localPosition = {0, kLift + 0.05f * std::fabs(s), 0};
    body->transform.localRotation = Math::Euler(4, 0, 0);
    Turn(armR, 28 * s);
    Turn(armL, -28 * s);
    Turn(legR, -30 * s);
    Turn(legL, 30 * s);
  } else if (name == "Sit") {
    body->transform.localPosition = {0, kLift, 0};
    body->transform.localRotation = Math::Euler(-4, 0, 0);
    Turn(armR, -35, -8);
    Turn(armL, -35, 8);
    // Close to 90 degrees forward, so the thighs lie almost level; the small difference keeps the
    // legs from matching exactly.
    Turn(legR, -88);
    Turn(legL, -84);
  } else if (name == "Lean") {
    body->transform.localPosition = {0, kLift - 0.05f, 0};
    body->transform.localRotation = Math::Euler(-10, 0, 0);
    Turn(armR, 20, -25 - 3 * s);
    Turn(armL, 20, 25 + 3 * s);
    Turn(legR, -14);
    Turn(legL, 6);
  } else {
    body->transform.localPosition = {0, kLift + 0.02f * s, 0};
    body->transform.localRotation = Math::Euler(0, 6 * s, 0);
    Turn(armR, -6 * s, -6);
    Turn(armL, 6 * s, 6);
    Turn(legR, 0);
    Turn(legL, 0);
  }
}
