#pragma once
// A sword sweep's ground marking, a child of its owner that turns with it: when the fill completes its trigger
// volume hurts, for 0.1 s, a player inside the 90-degree sector in front of the owner.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class AI;
class BossMove;
class Collider;
class GameObject;

class EnemySwordAttack : public Component {
 public:
  float AttackReadyTimer = 2;
  GameObject* ReadyEffect = nullptr;
  Collider* _collider = nullptr;
  AI* _ai = nullptr;
  BossMove* _bossMove = nullptr;
  float Damage = 0;
  bool IsBoss = false;
  Color ori_color = Color::White();
  Color ori_color1 = Color::White();

  // First activation: the owner among the parents, its damage, colours and collider.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  // Whether the target stands within 45 degrees of the owner's facing, seen from the marking.
  bool IsInRange(const Transform* target) const;

  Routine AttackReadyCor();
  Routine DeActiveCor();

 private:
  Transform* Owner() const;
};
