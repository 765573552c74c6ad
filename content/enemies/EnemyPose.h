#pragma once
// Poses an enemy's primitive body from the clip its animator plays: standing sway, the walk, the strike, the
// stagger flinch and the fall. Enemies face their local +z.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Animator;
class GameObject;

class EnemyPose : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* model = nullptr;
  GameObject* weaponArm = nullptr;
  GameObject* otherArm = nullptr;
  GameObject* legR = nullptr;
  GameObject* legL = nullptr;
  // The weapon arm's angles (degrees) at rest and at the height of the strike.
  Vector3 weaponRest{0, 0, 0};
  Vector3 weaponStrike{-90, 0, 0};
  // Held high over the head by a "Ready" clip, trembling, before a heavy blow.
  Vector3 weaponReady{-165, 0, 0};

  void LateUpdate() override;

 private:
  void Pose(float bob, const Quaternion& lean, Vector3 weapon, const Quaternion& other, float stride);
};
