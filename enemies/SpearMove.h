#pragma once
// The charging enemy: shows a line marking along its charge while it winds up, then dashes at 80 units per
// second, slowed by its friction every frame; a body contact during the dash hurts once. Chasing variants turn
// with the hero while winding up and re-aim at the dash; the whirlwind variant spins up a WhirldWind.
#include <vector>

#include "enemies/EnemyKind.h"

class SpearMove : public EnemyKind<SpearMove> {
 public:
  enum AttackState { Normal = 0, Whirlwind = 1 };

  static constexpr float DashSpeed = 80;

  bool IsChase = false;
  int Level = Normal;
  // Shown 0.1 s into the dash; for Whirlwind entry 0 carries the WhirldWind.
  std::vector<GameObject*> AttackObjects;
  bool IsRotationStop = false;
  bool IsAttack = false;
  float AttackBetweenTimertemp = 0;
  Vector3 vec3temp{0, 0, 0};
  Vector3 AttackDir{0, 0, 1};
  int status = Idle;

  static constexpr float DeathPush = 4;

  void Awake() override;
  void Update() override;
  // Replaces the wall stop: a dash hits walls at full speed and only friction ends it.
  void OnCollisionEnter(const Collision& collision) override;

  bool TurnsToPlayer() const;
  int ActivationStatus() const { return Moving; }
  void ActivationExtras() { IsAttack = false; }
  Routine WindUp();
  void StrikeAim();
  void Strike();
  void HideOnStagger();
  void HideAtDeath();
};
