#pragma once
// The caster: stops in range and drops circle markings near the hero that explode on their own when they have
// filled. The variants add extra circles: a fixed cross, a line running past the hero, a row across its line of
// sight, or a scatter that follows the hero. Its gauge is shortened by the placing time, so the cast coincides
// with the first explosion.
#include <vector>

#include "enemies/EnemyKind.h"

class MageMove : public EnemyKind<MageMove> {
 public:
  enum AttackState { Normal = 0, Cross = 1, Straight = 2, Fan = 3, Fast = 4, Remain = 5, Dummy = 6 };

  static constexpr float PlaceInterval = 0.2f;
  static constexpr float LineSpacing = 6;
  static constexpr float FanSpacing = 6;

  int Level = Normal;
  std::vector<GameObject*> RangeObjects;
  std::vector<Vector3> RangeObjectsOriPos;
  Vector3 range_Dir_temp{0, 0, 0};
  bool IsRotationStop = false;
  float AttackBetweenTimertemp = 0;
  Vector3 vec3temp{0, 0, 0};
  float AttackCooltimeTemp = 0;
  int status = Idle;

  static constexpr float DeathPush = 40;

  void Awake() override;

  bool TurnsToPlayer() const { return !IsGetHit && !IsAttackReady && !IsRotationStop; }
  int ActivationStatus() const { return Level == Dummy ? Idle : Moving; }
  Routine WindUp();
  float WindUpTime() const { return AttackCooltimeTemp; }
  void StrikeAim();
  void Strike() {}
  void HideOnStagger() { HideCircles(); }
  void HideAtDeath() { HideCircles(); }

 private:
  // A whole-unit spot around the hero where it stands now: -5 to 4 on x and on z.
  Vector3 RandomSpotNearPlayer() const;
  void HideCircles();
  void ShowCircle(GameObject* circle, Vector3 at);
  Routine PlaceCross();
  Routine PlaceStraight();
  Routine PlaceFan();
  Routine PlaceFast();
};
