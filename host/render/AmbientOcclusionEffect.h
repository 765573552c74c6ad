#pragma once
// The ambient-occlusion look for the camera it sits on: soft contact shadows on the floor under solid
// shapes (renderers with `castsShadow`). Switched on and off with SetEnabled.
#include "host/scene/Component.h"

class AmbientOcclusionEffect : public Component {
 public:
  float intensity = 0.55f;
  float spread = 1.3f;  // shadow size relative to the shape's footprint
};
