#pragma once
// A ribbon left behind a moving object: points recorded each frame after LateUpdate's moves, each fading
// out `time` seconds (game time) after it was laid. Activation starts a fresh trail.
#include <cstddef>
#include <span>
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class RenderWorld;

struct TrailPoint {
  Vector3 position;
  double time;  // game time it was laid
};

class TrailRenderer : public Component {
 public:
  float time = 0.5f;
  float startWidth = 0.5f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool additive = true;
  int sortingOrder = 0;

  TrailRenderer();

  void Clear() {
    points_.clear();
    first_ = 0;
  }
  // Oldest first; the ribbon ends at the object's current position.
  std::span<const TrailPoint> points() const { return std::span(points_).subspan(first_); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Points before first_ have faded; they are dropped only when the buffer is full, so that a point fading
  // does not move the rest every frame.
  std::vector<TrailPoint> points_;
  std::size_t first_ = 0;
  RenderWorld* world_ = nullptr;
};
