#pragma once
// Shows the stage the next battle will be, as the game numbers stages for the player.
#include "host/scene/Component.h"

class Text;

class StageLabel : public Component {
 public:
  Text* label = nullptr;

  void Start() override;
};
