#pragma once
// Poses a townsperson's primitive body (facing its local +z) from the clip its animator plays: walking,
// standing with a little sway, seated, or leaning back against a wall.
#include "host/scene/Component.h"

class Animator;
class GameObject;

class FolkPose : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* body = nullptr;
  GameObject* armR = nullptr;
  GameObject* armL = nullptr;
  GameObject* legR = nullptr;
  GameObject* legL = nullptr;

  void LateUpdate() override;
};
