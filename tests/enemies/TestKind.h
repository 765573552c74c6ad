#pragma once
// A small enemy kind for the tests: its wind-up shows RangeEffect (after an optional placing time, as a caster
// would spend), and its strike only notes the moment. Each hook notes the scaled time it ran at.
#include <vector>

#include "enemies/EnemyKind.h"

class TestKind : public EnemyKind<TestKind> {
 public:
  int Level = 0;
  bool IsRotationStop = false;
  float AttackBetweenTimertemp = 0;
  Vector3 vec3temp{0, 0, 0};
  int status = Idle;
  // An extra marking that a staggering hit hides at once, as the knight's cross markings are.
  GameObject* CrossMarking = nullptr;
  float PlacingTime = 0;

  static constexpr float DeathPush = 40;

  std::vector<float> windUps, aims, strikes;

  bool TurnsToPlayer() const { return !IsGetHit && !IsAttackReady && !IsRotationStop; }
  int ActivationStatus() const { return Moving; }
  Routine WindUp();
  void StrikeAim();
  void Strike();
  void HideOnStagger();
  void HideAtDeath();
};
