#pragma once
// A trail that flies free in the world while following its owner's position (not its turns or size): detached
// at each activation, back under Parent and switched off after `timer` seconds. Switched off earlier, it waits
// for its next activation to go home.
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class GameObject;

class TrailDeactive : public Component {
 public:
  GameObject* Parent = nullptr;
  float timer = 1;

  void OnEnable() override;
  void FixedUpdate() override;
  Routine DeactiveCor();
};
