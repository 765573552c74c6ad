#pragma once
// The lock-on marker's picture: an arrow over the target that always faces the camera, pointing down at it,
// and bobs so that it reads as a sign rather than a thing in the arena.
#include "host/scene/Component.h"

class TargetMarker : public Component {
 public:
  float bob = 0.35f;  // world units up and down
  float rate = 5;     // radians a second

  void LateUpdate() override;
};
