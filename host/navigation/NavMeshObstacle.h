#pragma once
// A standing cylinder agents walk around while it is enabled (a crossbow). An obstacle enabled when the mesh
// is built is also carved out of it.
#include "host/core/Math.h"
#include "host/scene/Component.h"

class NavMeshObstacle : public Component {
 public:
  Vector3 center{0, 0, 0};  // in the object's local space
  float radius = 0.5f;

  // Where it stands on the floor plane and how far it reaches, scale included.
  Vector2 floorCentre() const;
  float floorRadius() const;

  void OnEnable() override;
  void OnDisable() override;
};
