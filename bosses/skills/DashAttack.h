#pragma once
// The front of the knight boss's charge. It has no motion of its own: it rides with the charging boss, catches
// the hero it meets and drags them along, and at the first wall slams them into it, stops the boss and
// switches off.
#include <vector>

#include "host/scene/Component.h"

class BossMove;
class CameraMove;
class GameObject;

class DashAttack : public Component {
 public:
  float Damage = 0;
  BossMove* Boss = nullptr;
  GameObject* AttackEffect = nullptr;
  std::vector<GameObject*> fastEffect;
  bool IsCatch = false;
  GameObject* Player = nullptr;
  CameraMove* _camera = nullptr;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};
