#pragma once
// A sword wave: flies along its own rotation for one second of game time and hits every enemy or boss it
// passes once. The full-charge wave keeps its sprite hidden through the 0.6 s real-time wind-up.
#include <vector>

#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Collider;
class GameObject;
class MeshRenderer;

class MaxSwordEffect : public Component {
 public:
  float Speed = 40;
  float Damage = 0;
  bool IsMax = false;
  std::vector<GameObject*> SwordHitEffect;
  GameObject* HitEffect = nullptr;
  std::vector<GameObject*> HitEnemyList;
  int Hiteffectindex = 0;
  MeshRenderer* _sprite = nullptr;

  static constexpr float kWindUp = 0.6f;
  static constexpr float kFlight = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Routine LifeCor();
};
