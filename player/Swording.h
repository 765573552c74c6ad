#pragma once
// On the hero's model: the standing-strike clip calls SwordEffect at the moment of each swing.
#include "host/scene/Component.h"

class PlayerMove;

class Swording : public Component {
 public:
  PlayerMove* _playerMove = nullptr;

  void SwordEffect();
};
