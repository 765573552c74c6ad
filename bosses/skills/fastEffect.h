#pragma once
// A speed line of the knight boss's charge: each showing puts it back in its place on the charge and it
// switches itself off after `timer` seconds, wherever the charge left it.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class GameObject;

class fastEffect : public Component {
 public:
  GameObject* parentObj = nullptr;
  float timer = 1;
  Vector3 oriPos{0, 0, 0};
  Quaternion oriRot{1, 0, 0, 0};

  void Awake() override;
  void OnEnable() override;

  Routine DeactiveCor();
};
