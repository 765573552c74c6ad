#pragma once
// A box; seen from above, the convex outline of its eight world-space corners (so tilted boxes work too).
#include "host/physics/Collider.h"

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

 protected:
  void Project(const WorldMatrix& world, FloorShape& shape) const override;
  Vector4 Dimensions() const override { return {size, 0}; }
};
