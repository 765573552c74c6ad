/*
 * The wind-up and strike hooks append the scaled time they ran at, and the hooks together switch
 * the markings, the body's kinematic flag and the turning stop, so a test can read both order and
 * effect from outside.
 */
#include "tests/enemies/TestKind.h"

#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

Routine TestKind::WindUp() {
  windUps.push_back(Time::time());
  if (CrossMarking) CrossMarking->SetActive(true);
  // A placing time of zero skips the wait, so both markings come on with no suspension between
  // them.
  if (PlacingTime > 0) co_await WaitForSeconds{PlacingTime};
  if (RangeEffect) RangeEffect->SetActive(true);
}

void TestKind::StrikeAim() {
  aims.push_back(Time::time());
  if (_rb) _rb->isKinematic = false;
  IsRotationStop = true;
}

void TestKind::Strike() { strikes.push_back(Time::time()); }

void TestKind::HideOnStagger() {
  if (CrossMarking) CrossMarking->SetActive(false);
}

void TestKind::HideAtDeath() {
  if (RangeEffect) RangeEffect->SetActive(false);
  if (CrossMarking) CrossMarking->SetActive(false);
}
