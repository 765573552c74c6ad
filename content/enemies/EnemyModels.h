#pragma once
// The enemy kinds' bodies of primitives, facing local +z, feet one unit below the root. Each kind has its own
// colours and outline: the broad shielded knight, the hooded archer with its bow, the robed mage under a tall
// hat, the helmeted spearman with its long spear. The bare armour and skin parts are white and are the ones
// that flash red on a hit (the hit reaction paints them and turns them white again); the kind's colours are
// on the cloth, so they never wash out.
#include <vector>

#include "host/core/Math.h"

class GameObject;
class MeshRenderer;
class Transform;

struct EnemyBody {
  GameObject* model = nullptr;  // the pose root
  GameObject* weaponArm = nullptr;
  GameObject* otherArm = nullptr;
  GameObject* legR = nullptr;
  GameObject* legL = nullptr;
  std::vector<MeshRenderer*> flashing;
  // The weapon arm's angles at rest and at the height of the strike.
  Vector3 weaponRest{0, 0, 0};
  Vector3 weaponStrike{-90, 0, 0};
};

// `accent` marks the variant: the knight's plume and shield boss, the archer's fletching, the mage's orb, the
// spearman's headband.
EnemyBody BuildKnightBody(Transform* root, Color accent);
EnemyBody BuildArcherBody(Transform* root, Color accent);
EnemyBody BuildMageBody(Transform* root, Color accent);
// The whirl spearmen carry a broad crescent blade instead of a plain point.
EnemyBody BuildSpearBody(Transform* root, Color accent, bool whirl);
