#pragma once
// The bosses' bodies of primitives, facing local +z, feet one unit below the root at scale 1; each boss's
// template scales its body up. Built from the same parts as the enemies' bodies, each boss in its own armour.
#include "content/enemies/EnemyModels.h"

EnemyBody BuildKnightBossBody(Transform* root);
EnemyBody BuildArcherBossBody(Transform* root);
EnemyBody BuildMageBossBody(Transform* root);
EnemyBody BuildSpearBossBody(Transform* root);
