#pragma once
// Switches its effect off Timer seconds of game time after each activation.
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

class DeactiveSoon : public Component {
 public:
  float Timer = 1;

  void OnEnable() override;
  Routine DeactiveCor();
};
