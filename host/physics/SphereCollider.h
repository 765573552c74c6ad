#pragma once
// A sphere; seen from above, a circle of the radius times the largest scale axis.
#include "host/physics/Collider.h"

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(true) {}
  float radius = 0.5f;

 protected:
  void Project(const WorldMatrix& world, FloorShape& shape) const override;
  Vector4 Dimensions() const override { return {radius, 0, 0, 0}; }
};
