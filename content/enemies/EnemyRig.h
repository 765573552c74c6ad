#pragma once
// What every enemy template carries around its body: the "AI" tag, a solid body that the agent walks, the
// animator with the enemies' clips and the pose, the trail of the knock-back, and the tuning of its kind.
#include "content/enemies/EnemyModels.h"

class AI;
class Animator;
class EnemyPose;
class GameObject;

struct EnemyTuning {
  float MaxSpeed = 5;
  float Range = 3;
  float CannotMoveTimer = 0.6f;
  // Also the divisor of every push: the dash length of a spearman, the fling of a death.
  float Friction = 0.15f;
  // Scaled by the spawner with the stage and the hero's attack level; must stay above 0.
  float Indurance = 0.08f;
  float mass = 1;
  float radius = 0.55f;
};

// The enemies' clips by "animation" value (0 standing, 1 moving, 2 striking, 3 staggered, 4 dying); EnemyPose
// poses the body from their names.
void AddEnemyClips(Animator* animator);
// The pose of a body from the clip its animator plays.
EnemyPose* PoseBody(GameObject& root, const EnemyBody& body, Animator* animator);
void RigEnemy(GameObject& root, AI& enemy, const EnemyBody& body, const EnemyTuning& tuning, Color trail);
