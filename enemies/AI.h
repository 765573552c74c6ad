#pragma once
// The base of every ordinary enemy: hit intake, hit flash and stagger, knock-back, steering through the
// navigation agent and wall contact. The kinds add their engagement cycle through EnemyKind.
#include <vector>

#include "enemies/ObjectStatus.h"

class Animator;
class GameObject;
class Image;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;

class AI : public ObjectStatus {
 public:
  GameObject* HPBar = nullptr;
  Image* CooltimeImage = nullptr;
  GameObject* Player = nullptr;
  bool IsAttackReady = false;
  Rigidbody* _rb = nullptr;
  float BulletTimerTemp = 0;
  Color _color{1, 1, 1, 0.2f};
  Animator* _ani = nullptr;
  float IsEndure = 0;
  static constexpr float BackSpeedCosnt = 10;
  bool IsBack = false;
  GameObject* RangeEffect = nullptr;
  GameObject* AttackEffect = nullptr;
  GameObject* TrailEffect = nullptr;
  std::vector<MeshRenderer*> AllMateirals;
  NavMeshAgent* agent = nullptr;

  // The one entry for every hit the player's side lands on an ordinary enemy.
  void EnemyGetDamage(float _damage);
  void MakeCharWhite();
  void BackMove();
  Routine BackMoveCor();
  Routine HitEffectCor();
  Routine WallPush(const Collision& collision);

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  // The kind's damage hook; the base takes no health, so it never dies.
  virtual void EnemyGetDamageChild(float _damage);
  // A dying enemy takes no more hits: it has already been paid for and counted.
  virtual bool IsDead() const { return false; }

  void SetAnimation(int value);
  void SetMaterialsColor(Color color);
  // The wind-up gauge's fill and tint; the tint is _color with the given alpha.
  void SetGauge(float fill, float alpha);
  Vector3 PlayerPosition() const;
  // Unit vector from the player to this enemy, zero when there is no player to push away from.
  Vector3 AwayFromPlayer() const;
  // Sent sliding away from the player, trail shown, with an impulse that friction weakens.
  void KnockBack(float impulse);
  // The key roll, the collider off and the kill reported: the first step of every kind's death.
  void ReportDeath();
};
