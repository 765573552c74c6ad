#pragma once
// The movement and combat record every moving combatant carries: the hero, the ordinary enemies, simple movers.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class GameObject;

class ObjectStatus : public Component {
 public:
  float MaxSpeed = 5;
  float Range = 3;
  float CannotMoveTimer = 0.5f;
  float Friction = 0.1f;
  float Indurance = 0;
  float AttackCoolTime = 2;
  float Damage = 10;
  float MaxHP = 100;
  float AttackBetweenTimer = 1;
  Vector3 Speed{0, 0, 0};
  float CurHP = 100;
  bool IsGetHit = false;
  static constexpr float BackSpeedCosnt = 1;

  // An activation makes the combatant fresh: unstunned, still and at full health.
  void OnEnable() override;

  // Bounces off a wall: replaces one component of Speed, then stuns for CannotMoveTimer.
  Routine WallCor(GameObject* wall);

 protected:
  // The bounce shared with the enemies' wall push, which pushes harder.
  Routine WallBounce(GameObject* wall, float backSpeed);
};
