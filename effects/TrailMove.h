#pragma once
// Keeps its effect on the player's position every frame, from before the first one on.
#include "host/scene/Component.h"

class GameObject;

class TrailMove : public Component {
 public:
  GameObject* Player = nullptr;

  void Start() override;
  void Update() override;
};
