#pragma once
// Lets an effect fly free in the world for Timer seconds, then puts it back under Parent and hides it.
#include "host/scene/Component.h"

class GameObject;

class DeactiveAndSetparent : public Component {
 public:
  float Timer = 1;
  GameObject* Parent = nullptr;

  void OnEnable() override;

  Routine DeactiveCor();
};
