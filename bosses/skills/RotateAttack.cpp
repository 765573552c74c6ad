/*
 * Steps the orb round the boss in physics steps while a coroutine started on enabling counts down
 * its life.
 */
#include "bosses/skills/RotateAttack.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"

void RotateAttack::OnEnable() { StartCoroutine(DisableCor()); }

Routine RotateAttack::DisableCor() {
  // Five seconds at 150 degrees a second make 750 degrees, a little over two circles.
  co_await WaitForSeconds{LifeTime};
  gameObject->SetActive(false);
}

void RotateAttack::FixedUpdate() {
  if (!BossObj) return;
  // About the vertical through the boss, towards increasing headings.
  const Quaternion turn = glm::angleAxis(StepTurn * Math::Deg2Rad, Vector3(0, 1, 0));
  const Vector3 centre = BossObj->transform.position();
  Vector3 offset = transform->position() - centre;
  // The height offset is left out of the turn and added back: an offset of (10, 2, 0) becomes
  // about (9.99, 2, -0.52) after one step.
  offset = turn * Vector3(offset.x, 0, offset.z) + Vector3(0, offset.y, 0);
  transform->SetPosition(centre + offset);
  transform->SetRotation(turn * transform->rotation());
}

void RotateAttack::OnTriggerEnter(Collider& other) {
  if (!other.gameObject->CompareTag("Player")) return;
  // The hit effect plays again from its start.
  if (attackEffect) attackEffect->SetActive(false);
  HurtPlayer(other, damage, gameObject);
  if (attackEffect) attackEffect->SetActive(true);
}
