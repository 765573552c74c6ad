#pragma once
// The ring of shield orbs: it rides with the hero and turns slowly about its up axis. The orbs themselves only
// show the charges; PlayerGetDamage spends them.
#include "host/scene/Component.h"

class BuffShield : public Component {
 public:
  Transform* Player = nullptr;

  void Start() override;
  void Update() override;
};
