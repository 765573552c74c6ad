#pragma once
// The slash of one swing: its trigger volume is live for three frames after each activation, and every enemy
// or boss it touches in that time is hit once, with a spark from the ring and the general hit flash.
#include <vector>

#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class Collider;
class GameObject;

class SwordEffect : public Component {
 public:
  std::vector<GameObject*> SwordHitEffect;
  GameObject* HitEffect = nullptr;
  std::vector<GameObject*> HitEnemyList;
  int Hiteffectindex = 0;

  static constexpr int kLiveFrames = 3;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine HitWindowCor();

 private:
  Collider* _volume = nullptr;
};
