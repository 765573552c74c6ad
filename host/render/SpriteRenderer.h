#pragma once
// A flat picture in the world (ground markings, waves): a procedural sprite in the local x-y plane,
// `size` world units across, facing -z. Always blended; drawn after opaque geometry.
#include "host/core/Math.h"
#include "host/render/Sprite.h"
#include "host/scene/Component.h"

class RenderWorld;

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  Vector2 size{1, 1};
  int sortingOrder = 0;  // higher draws later: the fill of a marking over its plate
  bool flipX = false;
  bool flipY = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* world_ = nullptr;
};
