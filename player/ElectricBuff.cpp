/*
 * Enabling the bolt starts a flight: it picks a target from where it stands, so it must be placed
 * before it is activated. Physics steps carry it there and pick the next, while trigger contacts
 * deal damage independently of the arrivals.
 */
#include "player/ElectricBuff.h"

#include <glm/geometric.hpp>

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "player/BuffHit.h"
#include "player/PlayerMove.h"

void ElectricBuff::OnEnable() {
  count = kArrivals;
  // Forgets the last flight's target, which ChooseTarget would otherwise skip.
  target = nullptr;
  ChooseTarget();
}

void ElectricBuff::ChooseTarget() {
  const Vector3 here = transform->position();
  Physics::OverlapSphere(here, kReach, nearby_);
  GameObject* best = nullptr;
  GameObject* hero = nullptr;
  float bestDistance = 0;
  for (Collider* collider : nearby_) {
    GameObject* obj = collider->gameObject;
    // The target just reached lies at distance 0 and would win again. With a single enemy in
    // reach, the bolt therefore swings between it and the hero.
    if (obj == target) continue;
    if (obj->CompareTag("AI") || obj->CompareTag("Boss")) {
      const float distance = glm::distance(here, obj->transform.position());
      // Strictly nearer only, so a tie keeps the collider found first.
      if (!best || distance < bestDistance) {
        best = obj;
        bestDistance = distance;
      }
    } else if (obj->CompareTag("Player")) {
      hero = obj;
    }
  }
  target = best ? best : hero;
  if (!target) gameObject->SetActive(false);
}

void ElectricBuff::FixedUpdate() {
  if (!target) return;
  const Vector3 goal = target->transform.position();
  const Vector3 here = transform->position();
  const Vector3 offset = goal - here;
  const float step = kSpeed * Time::fixedDeltaTime();
  const float distance = glm::length(offset);
  // Landing exactly on the goal prevents overshoot, and a distance of 0 never reaches the division
  // below.
  const bool arrived = distance <= step;
  transform->SetPosition(arrived ? goal : here + offset * (step / distance));
  if (!arrived) return;
  count -= 1;
  if (count <= 0) {
    gameObject->SetActive(false);
    return;
  }
  ChooseTarget();
}

void ElectricBuff::OnTriggerEnter(Collider& other) {
  PlayerMove* hero = PlayerMove::instance;
  GameObject* obj = other.gameObject;
  if (!hero || !(obj->CompareTag("AI") || obj->CompareTag("Boss"))) return;
  hero->AttackEffect(false);
  if (HitEffect) HitEffect->SetActive(false);
  BuffHit(obj, hero->Damage * static_cast<float>(hero->ElectricPower));
  if (!HitEffect) return;
  HitEffect->transform.SetPosition(other.transform->position());
  HitEffect->transform.SetParent(nullptr);
  HitEffect->SetActive(true);
}
