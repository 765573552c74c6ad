#pragma once
// A picture on a turning wheel that stays upright on the screen, so every offer reads the same before, during
// and after the spin.
#include "host/scene/Component.h"

class UprightPicture : public Component {
 public:
  void LateUpdate() override;
};
