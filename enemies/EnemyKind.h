#pragma once
// What the four enemy kinds share: the engagement cycle with its wind-up gauge, the per-frame restart, facing
// and friction rules, the damage hook, the death and the activation reset. A kind derives from
// EnemyKind<Kind>, declares its own IsRotationStop, AttackBetweenTimertemp, vec3temp and status, and supplies,
// as public members, only what differs:
//   bool TurnsToPlayer() const      whether the per-frame facing rule turns it this frame
//   Routine WindUp()                what is shown as a wind-up starts; the gauge starts when it ends
//   void StrikeAim(), Strike()      the strike, before and after its 0.1 s window
//   int ActivationStatus() const    the status an activation gives
//   static constexpr float DeathPush   the impulse of the death slide
// and where it has them: HideOnStagger() and HideAtDeath() (its markings), ActivationExtras(), WindUpTime() (a
// gauge time other than AttackCoolTime) and MovingCor() (what status 1 restarts into, the archer's wander).
#include <cmath>

#include <glm/geometric.hpp>

#include "enemies/AI.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

template <class Kind>
class EnemyKind : public AI {
 public:
  enum Status { Idle = 0, Moving = 1, Chase = 2, Runaway = 3, Dead = 4 };

  void OnEnable() override;
  void Update() override;
  Routine ChaseCor();
  Routine EnemyDeadCor();

 protected:
  void EnemyGetDamageChild(float _damage) override;
  bool IsDead() const override { return kind().status == Dead; }
  void FacePlayer();

  // What a kind without its own uses.
  void HideOnStagger() {}
  void HideAtDeath() {}
  void ActivationExtras() {}
  float WindUpTime() const { return AttackCoolTime; }
  Routine MovingCor() { return ChaseCor(); }

 private:
  Kind& kind() { return static_cast<Kind&>(*this); }
  const Kind& kind() const { return static_cast<const Kind&>(*this); }
};

template <class Kind>
void EnemyKind<Kind>::OnEnable() {
  Kind& k = kind();
  k.IsRotationStop = false;
  k.AttackBetweenTimertemp = 0;
  CurHP = MaxHP;
  BulletTimerTemp = 0;
  _color = Color(1, 1, 1, 0.2f);
  k.status = k.ActivationStatus();
  k.ActivationExtras();
}

template <class Kind>
void EnemyKind<Kind>::Update() {
  Kind& k = kind();
  const int was = k.status;
  if (was == Moving || was == Chase) {
    k.status = Idle;
    StopAllCoroutines();
    StartCoroutine(was == Moving ? k.MovingCor() : ChaseCor());
  }
  if (k.TurnsToPlayer()) FacePlayer();
  Speed *= 1.0f - Friction;
}

template <class Kind>
void EnemyKind<Kind>::FacePlayer() {
  const Vector3 e = transform->position();
  const Vector3 p = PlayerPosition();
  Kind& k = kind();
  k.vec3temp = Vector3(0, std::atan2(e.x - p.x, e.z - p.z) * Math::Rad2Deg + 180.0f, 0);
  transform->SetRotation(Math::Euler(k.vec3temp));
}

template <class Kind>
void EnemyKind<Kind>::EnemyGetDamageChild(float _damage) {
  CurHP -= _damage;
  if (IsEndure >= Indurance) kind().HideOnStagger();
  if (CurHP <= 0) {
    kind().status = Dead;
    // Also ends the hit reaction just begun, so the body stays red into the death.
    StopAllCoroutines();
    StartCoroutine(EnemyDeadCor());
  }
}

template <class Kind>
Routine EnemyKind<Kind>::EnemyDeadCor() {
  Kind& k = kind();
  ReportDeath();
  SetAnimation(4);
  k.IsRotationStop = true;
  k.HideAtDeath();
  KnockBack(Kind::DeathPush);
  co_await WaitForSeconds{0.3f};
  MakeCharWhite();
  co_await WaitForSeconds{0.7f};
  gameObject->SetActive(false);
}

template <class Kind>
Routine EnemyKind<Kind>::ChaseCor() {
  Kind& k = kind();
  while (k.status == Idle) {
    while (k.AttackBetweenTimertemp < AttackBetweenTimer) {
      k.AttackBetweenTimertemp += Time::deltaTime();
      co_await NextFrame{};
      k.IsRotationStop = true;
    }
    k.IsRotationStop = false;
    const Vector3 here = transform->position();
    const Vector3 there = PlayerPosition();
    Vector3 flat(there.x - here.x, 0, there.z - here.z);
    if (glm::length(flat) > 0) flat = glm::normalize(flat);

    if (glm::distance(here, there) < Range || IsAttackReady) {
      if (!IsGetHit) {
        if (!IsAttackReady) {
          SetAnimation(0);
          Speed = Vector3(0);
          FacePlayer();
          if (_rb) _rb->isKinematic = true;
          IsAttackReady = true;
          co_await k.WindUp();
        }
        const float windUp = k.WindUpTime();
        BulletTimerTemp += Time::deltaTime();
        SetGauge(BulletTimerTemp / windUp, BulletTimerTemp * 0.8f / windUp + 0.2f);
        if (BulletTimerTemp > windUp) {
          SetAnimation(2);
          BulletTimerTemp = 0;
          k.AttackBetweenTimertemp = 0;
          k.StrikeAim();
          co_await WaitForSeconds{0.1f};
          k.Strike();
          SetGauge(0, 0.2f);
          IsAttackReady = false;
          SetAnimation(0);
        }
      }
    } else if (!IsGetHit) {
      SetAnimation(1);
      Speed = flat * MaxSpeed;
    }
    co_await NextFrame{};
  }
}
