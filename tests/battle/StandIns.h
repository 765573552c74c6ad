#pragma once
// Stand-ins for the combatants of a battle whose real kinds are not in the scene: an enemy that dies like every
// kind does (its key roll and report first) and a boss that registers itself and reports its death.
#include <vector>

#include "enemies/AI.h"
#include "host/scene/Prefab.h"

class GameManager;

class StandInEnemy : public AI {
 protected:
  void EnemyGetDamageChild(float _damage) override;
  bool IsDead() const override { return dead_; }

 private:
  bool dead_ = false;
};

class StandInBoss : public Component {
 public:
  void OnEnable() override;
  // The boss's death report; the real death sequence also calls it once.
  void Die();
};

// A boss template: a body tagged "Boss" in front of the hero's boss stand.
Prefab StandInBossTemplate();

// Listed and counted like a spawned wave, each with its health bar, around the arena's middle.
std::vector<GameObject*> SpawnStandInWave(GameManager& gm, int count);
// Kills every listed enemy with one lethal hit each, the way the hero's sword reaches them.
void KillListedEnemies(GameManager& gm);
