#pragma once
// An object's local-to-world map as one affine matrix: one walk up the hierarchy instead of one per point.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "host/core/Math.h"

class Transform;

struct WorldMatrix {
  // The transform's cached map (see Transform::world).
  static const WorldMatrix& Of(const Transform& t);
  // The object's own placement under its parent.
  static WorldMatrix Local(const Transform& t);
  // This map followed by a child's local one: the child's world map.
  WorldMatrix Then(const WorldMatrix& child) const { return {linear * child.linear, Apply(child.translation)}; }
  Vector3 Apply(const Vector3& local) const { return linear * local + translation; }
  // The most any of these local axes is stretched in the world (one square root for all of them).
  float LongestAxisScale(std::initializer_list<int> axes) const {
    const int* i = axes.begin();
    float longest = glm::dot(linear[*i], linear[*i]);
    for (++i; i != axes.end(); ++i) longest = std::max(longest, glm::dot(linear[*i], linear[*i]));
    return std::sqrt(longest);
  }
  bool operator==(const WorldMatrix&) const = default;

  glm::mat3 linear{1.0f};
  Vector3 translation{0, 0, 0};
};
