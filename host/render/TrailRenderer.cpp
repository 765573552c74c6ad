#include "host/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "host/render/RenderWorld.h"
#include "host/scene/Transform.h"
#include "host/time/Time.h"

namespace {
// A point a frame at most: a trail holds its time's worth of frames (and the one just laid) at this rate.
constexpr float kPlannedFrameRate = 60;
// Room for the quarter-second trails effects leave, taken when the component is made rather than on its
// first flight, as pooled effects are made inactive.
constexpr std::size_t kInitialPoints = 16;
}  // namespace

TrailRenderer::TrailRenderer() { points_.reserve(kInitialPoints); }

void TrailRenderer::OnEnable() {
  Clear();
  points_.reserve(static_cast<std::size_t>(std::ceil(std::max(0.0f, time) * kPlannedFrameRate)) + 1);
  world_ = &RenderWorld::Current();
  world_->trails.Add(this);
}

void TrailRenderer::OnDisable() {
  if (world_) world_->trails.Remove(this);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::time(), life = time;
  const TrailPoint* const begin = points_.data();
  const TrailPoint* const end = begin + points_.size();
  const TrailPoint* live = begin + first_;
  while (live != end && now - live->time >= life) ++live;
  first_ = static_cast<std::size_t>(live - begin);
  if (!emitting) return;
  const Vector3 here = transform->position();
  if (live != end && glm::distance(end[-1].position, here) < minVertexDistance) return;
  if (points_.size() == points_.capacity() || first_ == points_.size()) {
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
    first_ = 0;
  }
  points_.push_back({here, now});
}
