/*
 * Ties the blade's collider to a tween: it is open from enabling until the half turn completes,
 * and a coroutine switches the blade off afterwards.
 */
#include "bosses/skills/SlashAroundAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

namespace {
constexpr float kSweepTime = 0.3f;
}  // namespace

void SlashAroundAttack::Awake() { _col = GetComponent<Collider>(); }

void SlashAroundAttack::OnEnable() {
  if (Effect) {
    // The slash stays drawn where it fell while the blade turns on.
    Effect->transform.localRotation = Quaternion(1, 0, 0, 0);
    Effect->transform.SetParent(nullptr, true);
    Effect->SetActive(true);
  }
  if (_col) _col->SetEnabled(true);
  // Added to the pose SlashAroundReady gave the blade; 180 degrees in 0.3 s is an even 600 degrees
  // a second.
  LocalRotateTo(transform, Vector3(0, 0, 180), kSweepTime, RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        if (_col) _col->SetEnabled(false);
        StartCoroutine(DeactiveCor());
      });
}

void SlashAroundAttack::OnDisable() {
  // The completion callback would otherwise still fire and start a coroutine on a blade that is
  // already switched off.
  Tweens::Kill(transform);
  if (_col) _col->SetEnabled(false);
}

void SlashAroundAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, damage, gameObject); }

Routine SlashAroundAttack::DeactiveCor() {
  co_await WaitForSeconds{1};
  gameObject->SetActive(false);
}
