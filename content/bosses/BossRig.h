#pragma once
// What every boss template builds the same way: the root's tag, place, body and capsule, its body of
// primitives scaled up, and an animator with the enemies' clips. Each kind adds its own clips and skills.
#include "content/enemies/EnemyModels.h"

class Animator;
class BossMove;
class GameObject;
class Transform;

struct BossRig {
  GameObject* frame = nullptr;  // the scaled pivot the body hangs from
  EnemyBody body;
  Animator* animator = nullptr;
};

BossRig BuildBossRig(GameObject& root, float bodyScale, float bodyRadius, EnemyBody (*buildBody)(Transform*));
// Hands the boss its animator and every renderer of its body (they light up together when it is hit).
void AttachBossRig(BossMove& boss, const BossRig& rig);
