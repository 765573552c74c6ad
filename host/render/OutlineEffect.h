#pragma once
// Dark outlines around solid shapes (renderers with `outlined`), for the camera it sits on.
// Switched on and off with SetEnabled.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class OutlineEffect : public Component {
 public:
  Color color{0.05f, 0.05f, 0.08f, 1};
  float width = 3;  // pixels of a 1080-pixel-wide screen
};
