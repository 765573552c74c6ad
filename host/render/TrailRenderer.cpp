#include "host/render/TrailRenderer.h"

#include <algorithm>

#include "host/render/RenderWorld.h"
#include "host/scene/Transform.h"
#include "host/time/Time.h"

void TrailRenderer::OnEnable() {
  points_.clear();
  world_ = &RenderWorld::Current();
  world_->trails.Add(this);
}

void TrailRenderer::OnDisable() {
  if (world_) world_->trails.Remove(this);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  const auto expired =
      std::find_if(points_.begin(), points_.end(), [&](const TrailPoint& p) { return now - p.time < time; });
  points_.erase(points_.begin(), expired);
  if (!emitting) return;
  const Vector3 here = transform->position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}
