#pragma once
// On the spear boss's model: the smash series' hit frames call SmashDownHit, and each lays one smash.
#include "host/scene/Component.h"

class BossSpear;

class SmashDown : public Component {
 public:
  BossSpear* _bossSpear = nullptr;

  void SmashDownHit();
};
