#pragma once
// A directional light: it shines along its object's forward axis.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class RenderWorld;

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;

  Vector3 direction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* world_ = nullptr;
};
