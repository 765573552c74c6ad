#pragma once
// A capsule standing along the object's y axis; seen from above, a circle (its height only matters in 3D).
#include "host/physics/Collider.h"

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(true) {}
  float radius = 0.5f;
  float height = 2.0f;

 protected:
  void Project(const WorldMatrix& world, FloorShape& shape) const override;
  Vector4 Dimensions() const override { return {radius, height, 0, 0}; }
};
