#pragma once
// Poses a dragon companion's primitive body: the wings beat while it hovers, and during its breath the head
// lunges forward at the moment the missile leaves.
#include "host/scene/Component.h"

class Animator;
class GameObject;

class DragonPose : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* wingL = nullptr;
  GameObject* wingR = nullptr;
  GameObject* head = nullptr;
  float beatsPerSecond = 2.5f;

  void LateUpdate() override;

 private:
  float phase_ = 0;
};
