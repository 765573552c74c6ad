#pragma once
// A slash wave of the spear boss: it runs outward along its lane at Speed, hurting the hero at each touch; at a
// wall it bursts into three sparks that hop onto markings laid round the hero, each pair with its own flight
// time of 1 to 3 s, and goes back under its lane.
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class GameObject;

class SlashDownAttack : public Component {
 public:
  static constexpr int Sparks = 3;
  // How far from the hero the sparks may land, along each axis.
  static constexpr float SparkReach = 20;

  float damage = 0;
  float Speed = 30;
  GameObject* Parent = nullptr;
  Prefab ParticleTemplate;
  GameObject* ParticleParent = nullptr;
  std::vector<GameObject*> ParticleAttack;
  Prefab ParticleReadyTemplate;
  GameObject* ParticleReadyParent = nullptr;
  std::vector<GameObject*> ParticleReady;
  GameObject* AttackEffect = nullptr;
  float randTimer = 1;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // The sparks and their markings, made once (by the boss's set-up, before the fight's first slash).
  void MakeSparks();

 private:
  void ShowEffect();
  void Burst();
};
