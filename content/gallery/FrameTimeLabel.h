#pragma once
// The frame time and rate in the corner of the screen, drawn by the immediate-mode label pass.
#include "host/scene/Component.h"

class FrameTimeLabel : public Component {
 public:
  float smoothed = 1.0f / 60.0f;

  void Update() override;
  void OnGUI() override;
};
