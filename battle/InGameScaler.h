#pragma once
// Shrinks the HUD it sits on for screens taller than 1:2, so that nothing lands under a notch.
#include "host/scene/Component.h"

class InGameScaler : public Component {
 public:
  float iPhoneXScale = 0.9f;
  static inline float scale = 1;

  void Awake() override;
};
