#include "host/physics/FloorContact.h"

#include <cmath>

namespace {
// A reference face wins over the other shape's only when clearly better, so the choice does not flicker.
constexpr float kFaceBias = 5e-4f;

bool Circles(Vector2 ca, float ra, Vector2 cb, float rb, float tolerance, FloorContact& out) {
  const Vector2 d = cb - ca;
  const float dist2 = glm::dot(d, d);
  const float reach = ra + rb + tolerance;
  if (dist2 > reach * reach) return false;
  const float dist = std::sqrt(dist2);
  out.normal = dist > 1e-6f ? d / dist : Vector2(1, 0);
  out.separation = dist - ra - rb;
  out.count = 1;
  out.points[0] = (ca + out.normal * ra + cb - out.normal * rb) * 0.5f;
  return true;
}

// Outline a against circle b; the normal points from the outline to the circle.
bool OutlineCircle(const FloorShape& a, const FloorShape& b, float tolerance, FloorContact& out) {
  const Vector2 c = b.centre;
  int best = 0;
  float most = -1e30f;
  for (int i = 0; i < a.count; ++i) {
    const float s = glm::dot(a.EdgeNormal(i), c - a.points[i]);
    if (s > b.radius + tolerance) return false;
    if (s > most) {
      most = s;
      best = i;
    }
  }
  const Vector2 v1 = a.points[best], v2 = a.points[(best + 1) % a.count];
  // Outside the best face, the closest feature is one of its corners or the face itself.
  Vector2 closest;
  bool onFace = most < 1e-6f;
  if (!onFace) {
    if (glm::dot(c - v1, v2 - v1) <= 0)
      closest = v1;
    else if (glm::dot(c - v2, v1 - v2) <= 0)
      closest = v2;
    else
      onFace = true;
  }
  if (onFace) {
    out.normal = a.EdgeNormal(best);
    out.separation = most - b.radius;
    closest = c - out.normal * most;
  } else {
    const Vector2 d = c - closest;
    const float dist = glm::length(d);
    if (dist > b.radius + tolerance) return false;
    out.normal = dist > 1e-6f ? d / dist : a.EdgeNormal(best);
    out.separation = dist - b.radius;
  }
  out.count = 1;
  out.points[0] = (closest + c - out.normal * b.radius) * 0.5f;
  return true;
}

// The edge of a whose normal separates b most, and by how much.
float MostSeparating(const FloorShape& a, const FloorShape& b, int& edge) {
  float most = -1e30f;
  for (int i = 0; i < a.count; ++i) {
    const Vector2 n = a.EdgeNormal(i);
    float least = 1e30f;
    for (int j = 0; j < b.count; ++j) least = std::min(least, glm::dot(n, b.points[j] - a.points[i]));
    if (least > most) {
      most = least;
      edge = i;
    }
  }
  return most;
}

// Keeps the part of segment p on the side of the plane through `at` that `towards` points away from.
int Clip(std::array<Vector2, 2>& p, Vector2 towards, Vector2 at) {
  const float d0 = glm::dot(towards, p[0] - at), d1 = glm::dot(towards, p[1] - at);
  if (d0 > 0 && d1 > 0) return 0;
  if (d0 > 0) p[0] = p[0] + (p[1] - p[0]) * (d0 / (d0 - d1));
  if (d1 > 0) p[1] = p[1] + (p[0] - p[1]) * (d1 / (d1 - d0));
  return 2;
}

// Two outlines by their separating axes; contact points clipped from the incident edge.
bool Outlines(const FloorShape& a, const FloorShape& b, float tolerance, FloorContact& out, bool withPoints) {
  int edgeA = 0, edgeB = 0;
  const float sepA = MostSeparating(a, b, edgeA);
  if (sepA > tolerance) return false;
  const float sepB = MostSeparating(b, a, edgeB);
  if (sepB > tolerance) return false;
  const bool flip = sepB > sepA + kFaceBias;
  const FloorShape& ref = flip ? b : a;
  const FloorShape& inc = flip ? a : b;
  const int edge = flip ? edgeB : edgeA;
  const Vector2 n = ref.EdgeNormal(edge);
  out.normal = flip ? -n : n;
  out.separation = std::max(sepA, sepB);
  out.count = 1;
  if (!withPoints) return true;
  int incident = 0;
  float facing = 1e30f;
  for (int i = 0; i < inc.count; ++i) {
    const float f = glm::dot(n, inc.EdgeNormal(i));
    if (f < facing) {
      facing = f;
      incident = i;
    }
  }
  const Vector2 v1 = ref.points[edge], v2 = ref.points[(edge + 1) % ref.count];
  const Vector2 along = glm::normalize(v2 - v1);
  std::array<Vector2, 2> seg = {inc.points[incident], inc.points[(incident + 1) % inc.count]};
  out.count = 0;
  if (Clip(seg, -along, v1) && Clip(seg, along, v2)) {
    for (const Vector2& p : seg) {
      const float s = glm::dot(n, p - v1);
      if (s <= tolerance && out.count < 2) out.points[out.count++] = p - n * (s * 0.5f);
    }
  }
  if (out.count == 0) {
    out.count = 1;
    out.points[0] = (v1 + v2) * 0.5f;
  }
  return true;
}
}  // namespace

bool FloorContact::Between(const FloorShape& a, const FloorShape& b, float tolerance, FloorContact& out,
                           bool withPoints) {
  if (a.IsCircle() && b.IsCircle()) return Circles(a.centre, a.radius, b.centre, b.radius, tolerance, out);
  if (b.IsCircle()) return OutlineCircle(a, b, tolerance, out);
  if (a.IsCircle()) {
    if (!OutlineCircle(b, a, tolerance, out)) return false;
    out.normal = -out.normal;
    return true;
  }
  return Outlines(a, b, tolerance, out, withPoints);
}

bool FloorContact::BetweenCircles(Vector2 ca, float ra, Vector2 cb, float rb, float tolerance, FloorContact& out) {
  return Circles(ca, ra, cb, rb, tolerance, out);
}
