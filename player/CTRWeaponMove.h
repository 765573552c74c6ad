#pragma once
// The ring of spinning blades: it rides with the hero and spins fast about its forward axis, which the scene
// points straight up so that the blades sweep the floor around the hero.
#include "host/scene/Component.h"

class CTRWeaponMove : public Component {
 public:
  Transform* Player = nullptr;

  void Start() override;
  void Update() override;
};
