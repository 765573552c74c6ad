/*
 * Works out an obstacle's floor circle from its transform at each call, and keeps it listed in
 * Navigation while enabled.
 */
#include "host/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "host/core/Engine.h"
#include "host/navigation/Navigation.h"
#include "host/scene/Transform.h"

Vector2 NavMeshObstacle::floorCentre() const {
  const Vector3 c = transform->TransformPoint(center);
  return {c.x, c.z};
}

// A circle cannot stretch, so the larger scale wins: radius 0.5 at scale (2, 1, -3) gives 1.5.
float NavMeshObstacle::floorRadius() const {
  const Vector3 s = glm::abs(transform->lossyScale());
  return radius * std::max(s.x, s.z);
}

void NavMeshObstacle::OnEnable() { Engine::Current().navigation->Add(*this); }
void NavMeshObstacle::OnDisable() { Engine::Current().navigation->Remove(*this); }
