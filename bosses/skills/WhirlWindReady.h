#pragma once
// The spear boss's whirlwind marking, a disc round it; when full, the boss spins, the whirlwind rises there and
// twenty sparks set off towards it from 60 to 99 away.
#include <vector>

#include "bosses/skills/BossSkillReady.h"
#include "host/scene/Prefab.h"

class Animator;

class WhirlWindReady : public BossSkillReady {
 public:
  static constexpr int SparkCount = 20;
  // The boss's "animation" value of its spin.
  static constexpr int SpinAnimation = 6;

  Animator* _ani = nullptr;
  Prefab AttackParticleTemplate;
  std::vector<GameObject*> AttackParticle;

  WhirlWindReady() : BossSkillReady(Fill::Area, false) {}

  // The sparks, made once (by the boss's set-up, before the fight's first whirlwind).
  void MakeSparks();

 protected:
  void HandOver() override;
  void Release() override;
};
