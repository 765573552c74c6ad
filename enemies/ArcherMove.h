#pragma once
// The ranged enemy: walks up until the hero is in range, keeps turning to it while it draws (no marking, only
// the gauge), then shoots pooled bullets: one, a fan of three, a fan of five, or three quick fans of three.
#include "enemies/EnemyKind.h"

class ArcherMove : public EnemyKind<ArcherMove> {
 public:
  // The archer wanders in status 1 where the other kinds are only "moving".
  enum Status { Idle = 0, RandomMove = 1, Chase = 2, Runaway = 3, Dead = 4 };
  enum FireState { Normal = 0, ThreeBullet = 1, FiveBullet = 2, FastThreeShot = 3, Dummy = 4 };

  int BulletIndex = 0;
  int Level = Normal;
  bool IsRotationStop = false;
  float AttackBetweenTimertemp = 0;
  Vector3 vec3temp{0, 0, 0};
  Vector3 AttackDir{0, 0, 1};
  int status = Idle;

  static constexpr float DeathPush = 4;

  Routine RandomMoveCor();
  Routine FastReadyCor(float Waittime, int Repeat_count);
  void FireNormalBullet();
  void FireThreeBullet();
  void FireFiveBullet();

  bool TurnsToPlayer() const { return IsAttackReady || (!IsGetHit && !IsRotationStop); }
  int ActivationStatus() const { return Level == Dummy ? Idle : Chase; }
  Routine WindUp();
  void StrikeAim();
  void Strike();
  void HideAtDeath() { IsAttackReady = false; }
  Routine MovingCor() { return RandomMoveCor(); }

 private:
  // n bullets spread from the aim: the first at `first` degrees past the perpendicular, then `step` apart.
  void FireFan(int n, float first, float step);
  // A pooled bullet of this archer's row, aimed along dir, at the archer, with its damage, switched on.
  void Shoot(Vector3 dir);
};
