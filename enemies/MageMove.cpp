/*
 * Places the mage's circles and times the cast to them. ChaseCor awaits WindUp, so the gauge
 * starts only after the last circle is placed. Each path through the placing therefore leaves in
 * AttackCooltimeTemp the fill time minus the time spent placing, which WindUpTime returns as the
 * gauge's length. The strike itself has nothing to launch, since the circles go off by themselves.
 */
#include "enemies/MageMove.h"

#include "enemies/markings/EnemyCircleAttack.h"
#include "host/time/Random.h"

namespace {
void SetFillTime(GameObject* circle, float seconds) {
  if (auto* marking = circle->GetComponent<EnemyCircleAttack>()) marking->AttackReadyTimer = seconds;
}
}  // namespace

void MageMove::Awake() {
  // Sized here because the placing steps index it by circle; the scatter draws its spots directly
  // and needs no offsets.
  if (Level == Cross || Level == Straight || Level == Fan) RangeObjectsOriPos.assign(RangeObjects.size(), Vector3(0));
  // The cross's layout is the template's; the line's and the row's are worked out at each cast.
  if ((Level == Cross || Level == Straight) && RangeEffect)
    for (std::size_t j = 0; j < RangeObjects.size(); ++j)
      RangeObjectsOriPos[j] = RangeObjects[j]->transform.position() - RangeEffect->transform.position();
}

Vector3 MageMove::RandomSpotNearPlayer() const {
  const int a = Random::Range(-5, 5);
  const int b = Random::Range(-5, 5);
  return PlayerPosition() + Vector3(static_cast<float>(a), 0, static_cast<float>(b));
}

void MageMove::HideCircles() {
  if (RangeEffect) RangeEffect->SetActive(false);
  for (GameObject* circle : RangeObjects) circle->SetActive(false);
}

void MageMove::ShowCircle(GameObject* circle, Vector3 at) {
  circle->transform.SetPosition(at);
  circle->SetActive(true);
}

Routine MageMove::WindUp() {
  if (!RangeEffect) co_return;
  RangeEffect->transform.SetPosition(RandomSpotNearPlayer());
  SetFillTime(RangeEffect, AttackCoolTime);
  if (Level == Normal || Level == Remain) {
    RangeEffect->SetActive(true);
    // Nothing is awaited on this path, so the gauge runs the full fill time.
    AttackCooltimeTemp = AttackCoolTime;
    co_return;
  }
  for (GameObject* circle : RangeObjects) {
    SetFillTime(circle, AttackCoolTime);
    // Clears circles left from an earlier cast, so each shows only when it is placed.
    circle->SetActive(false);
  }
  // The first circle starts filling here, before the placing waits.
  RangeEffect->SetActive(true);
  if (Level == Cross)
    co_await PlaceCross();
  else if (Level == Straight)
    co_await PlaceStraight();
  else if (Level == Fan)
    co_await PlaceFan();
  else
    co_await PlaceFast();
}

Routine MageMove::PlaceCross() {
  co_await WaitForSeconds{PlaceInterval};
  // A hit during the wait keeps the extra circles hidden, but the gauge time below is still set.
  if (!IsGetHit)
    for (std::size_t j = 0; j < RangeObjects.size(); ++j)
      ShowCircle(RangeObjects[j], RangeEffect->transform.position() + RangeObjectsOriPos[j]);
  // With a cool time of 2 s the gauge gets 1.8 s and ends along with the first circle.
  AttackCooltimeTemp = AttackCoolTime - PlaceInterval;
}

Routine MageMove::PlaceStraight() {
  const std::size_t n = RangeObjects.size();
  for (std::size_t i = 0; i < n; ++i) {
    co_await WaitForSeconds{PlaceInterval};
    if (IsGetHit) break;
    const Vector3 to = PlayerPosition() - transform->position();
    const Vector3 u = glm::length(to) > 0 ? glm::normalize(to) : Vector3(0);
    // Offsets of 6, 12, 18 and so on from the first circle. The direction is taken afresh for
    // each, so the line bends if the hero moves.
    RangeObjectsOriPos[i] = u * LineSpacing * static_cast<float>(i + 1);
    ShowCircle(RangeObjects[i], RangeEffect->transform.position() + RangeObjectsOriPos[i]);
  }
  AttackCooltimeTemp = AttackCoolTime - PlaceInterval * static_cast<float>(n);
}

Routine MageMove::PlaceFan() {
  // Pairs either side of the first circle, across the line from the mage to the hero.
  for (int pair = 0; pair < 2; ++pair) {
    co_await WaitForSeconds{PlaceInterval};
    if (IsGetHit) continue;
    if (pair == 0) {
      const Vector3 m = transform->position();
      const Vector3 p = PlayerPosition();
      // The mage-to-hero direction turned a quarter on the ground. With the mage at the origin and
      // the hero at (0, 0, 10) it becomes (-1, 0, 0), which puts the pairs at x -6 and 6, then -12
      // and 12. It is taken with the first pair only, so both pairs share one row.
      const Vector3 across(m.z - p.z, 0, p.x - m.x);
      range_Dir_temp = glm::length(across) > 0 ? glm::normalize(across) : Vector3(0);
    }
    const float reach = FanSpacing * static_cast<float>(pair + 1);
    for (int side = 0; side < 2; ++side) {
      const std::size_t j = static_cast<std::size_t>(pair * 2 + side);
      // Fewer than four circles just leaves the row shorter.
      if (j >= RangeObjects.size()) continue;
      RangeObjectsOriPos[j] = range_Dir_temp * (side == 0 ? reach : -reach);
      ShowCircle(RangeObjects[j], RangeEffect->transform.position() + RangeObjectsOriPos[j]);
    }
  }
  AttackCooltimeTemp = AttackCoolTime - 2 * PlaceInterval;
}

Routine MageMove::PlaceFast() {
  for (GameObject* circle : RangeObjects) {
    co_await WaitForSeconds{PlaceInterval};
    if (IsGetHit) break;
    // The hero's position is read again for each circle, so the scatter trails a moving hero.
    ShowCircle(circle, RandomSpotNearPlayer());
  }
  // Fixed, whatever the number of circles: the cast comes with the first circle's blast for three of them.
  AttackCooltimeTemp = AttackCoolTime - 3 * PlaceInterval;
}

void MageMove::StrikeAim() {
  // ChaseCor made the body kinematic for the wind-up; this lets it move again.
  if (_rb) _rb->isKinematic = false;
  IsRotationStop = true;
}
