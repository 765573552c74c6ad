#pragma once
// The colour of the sky over an arena: the camera clears to it, so the horizon beyond the arena's outskirts
// fits the arena instead of showing a bare backdrop.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class ArenaSky : public Component {
 public:
  Color sky = Color::White();

  void OnEnable() override;
};
