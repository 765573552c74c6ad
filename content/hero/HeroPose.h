#pragma once
// Poses the hero's primitive body from the clip its animator plays: idle breathing, the run cycle, the
// standing sword swing, the lobby walk, the hit flinch, the entrance, the victory cheer and the fall.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class Animator;
class GameObject;

class HeroPose : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* model = nullptr;
  GameObject* armR = nullptr;
  GameObject* armL = nullptr;
  GameObject* legR = nullptr;
  GameObject* legL = nullptr;

  void LateUpdate() override;

 private:
  void Pose(float bob, Vector3 lean, Vector3 swordArm, Vector3 shieldArm, float stride);
};
