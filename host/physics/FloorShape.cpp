/*
 * Builds circles and convex outlines on the floor plane and answers distance, bounds and ray
 * queries on them. The outline builders all leave the points counter-clockwise and fill unit
 * normals from them; DistanceTo relies on that winding and Raycast on those normals. Code that
 * turns or reshapes points must refill the normals, while a plain shift may keep them.
 */
#include "host/physics/FloorShape.h"

#include <algorithm>
#include <cmath>

namespace {
// Thinner outlines have no usable edge normals.
constexpr float kMinThickness = 0.02f;

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn, as (0,0),
// (1,0), (0,1) gives 1, and zero when the three lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

void FillNormals(FloorShape& s) {
  for (int i = 0; i < s.count; ++i) {
    const Vector2 edge = s.points[(i + 1) % s.count] - s.points[i];
    // A quarter turn clockwise points outward only because the winding is counter-clockwise: a
    // bottom edge along (1,0) gives (0,-1). A zero-length edge could not be normalised.
    s.normals[i] = glm::normalize(Vector2(edge.y, -edge.x));
  }
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The clamp holds the nearest point between the ends; a segment of no length is treated as the
  // point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

FloorShape FloorShape::Circle(Vector2 centre, float radius) {
  FloorShape s;
  s.SetCircle(centre, radius);
  return s;
}

void FloorShape::SetCircle(Vector2 c, float r) {
  centre = c;
  // A zero or negative radius becomes 0.01, so the circle keeps some extent.
  radius = std::max(r, kMinThickness / 2);
  count = 0;
}

FloorShape FloorShape::Outline(const Vector2* input, int n) {
  std::array<Vector2, kMaxPoints> sorted{};
  if (n <= 0) return Circle({0, 0}, 0);
  // Points past the eighth are ignored, since the buffers hold no more.
  n = std::min(n, kMaxPoints);
  // Insertion sort: at most eight points.
  for (int i = 0; i < n; ++i) {
    // Orders by x and then by y, which the hull passes below depend on.
    int j = i;
    while (j > 0 && (input[i].x < sorted[j - 1].x || (input[i].x == sorted[j - 1].x && input[i].y < sorted[j - 1].y))) {
      sorted[j] = sorted[j - 1];
      --j;
    }
    sorted[j] = input[i];
  }
  // Andrew's monotone chain: lower hull, then upper hull.
  std::array<Vector2, kMaxPoints * 2> hull{};
  // k is the number of hull points kept so far. A point that leaves no clear left turn is popped,
  // which drops duplicates and points along a straight edge.
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 1e-6f) --k;
    hull[k++] = sorted[i];
  }
  // Starts at n - 2 because the last sorted point already ends the lower hull; lower stops this
  // pass from popping into that finished half.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 1e-6f) --k;
    hull[k++] = sorted[i];
  }
  // The upper hull closes on the first point again, so one is dropped; a single input point has no
  // closing copy and still counts as 1.
  const int count = std::max(k - 1, 1);

  FloorShape s;
  float area = 0;
  // Sums a fan of triangles from hull[0], giving twice the true area: a unit square yields 2.
  for (int i = 0; i < count; ++i) area += Cross(hull[0], hull[i], hull[(i + 1) % count]);
  Vector2 lo = sorted[0], hi = sorted[0];
  for (int i = 1; i < n; ++i) {
    lo = glm::min(lo, sorted[i]);
    hi = glm::max(hi, sorted[i]);
  }
  float minEdge = 1e30f;
  for (int i = 0; i < count; ++i) minEdge = std::min(minEdge, glm::length(hull[(i + 1) % count] - hull[i]));
  if (count >= 3 && area > kMinThickness * kMinThickness && minEdge > kMinThickness / 4) {
    s.count = std::min(count, kMaxPoints);
    std::copy(hull.begin(), hull.begin() + s.count, s.points.begin());
  } else {
    // A box seen edge-on: a sliver along the longest extent.
    const Vector2 a = hull[0], b = count > 1 ? hull[count / 2] : hull[0];
    // Two points 1 apart give a sliver 1.02 long and 0.02 wide; a single point gives a 0.02
    // square.
    Vector2 along = b - a;
    const float len = glm::length(along);
    along = len > 1e-6f ? along / len : Vector2(1, 0);
    const Vector2 side(-along.y * kMinThickness / 2, along.x * kMinThickness / 2);
    const Vector2 ext = along * (kMinThickness / 2);
    s.count = 4;
    s.points = {a - ext - side, b + ext - side, b + ext + side, a - ext + side};
  }
  s.centre = (lo + hi) * 0.5f;
  FillNormals(s);
  return s;
}

FloorShape FloorShape::Rectangle(Vector2 c, Vector2 a, Vector2 b) {
  // A half-axis under 0.01 goes through Outline, which can widen a flat rectangle into a sliver
  // with usable normals.
  if (glm::length(a) < kMinThickness / 2 || glm::length(b) < kMinThickness / 2) {
    const Vector2 corners[4] = {c - a - b, c + a - b, c + a + b, c - a + b};
    return Outline(corners, 4);
  }
  if (Cross({0, 0}, a, b) < 0) b = -b;  // keep the corners counter-clockwise
  FloorShape s;
  s.centre = c;
  s.count = 4;
  s.points = {c - a - b, c + a - b, c + a + b, c - a + b};
  FillNormals(s);
  return s;
}

float FloorShape::DistanceTo(Vector2 p) const {
  if (IsCircle()) return std::max(0.0f, glm::length(p - centre) - radius);
  bool inside = true;
  float best = 1e30f;
  for (int i = 0; i < count; ++i) {
    const Vector2 a = points[i], b = points[(i + 1) % count];
    // Inside means on the left of every edge, so one negative turn settles it; a point on an edge
    // counts as inside.
    if (Cross(a, b, p) < 0) inside = false;
    best = std::min(best, SegmentDistance(p, a, b));
  }
  return inside ? 0.0f : best;
}

FloorShape FloorShape::Offset(Vector2 by) const {
  // The copied normals stay right, as a shift turns no edge.
  FloorShape s = *this;
  s.centre += by;
  for (int i = 0; i < count; ++i) s.points[i] += by;
  return s;
}

void FloorShape::Bounds(Vector2& lo, Vector2& hi) const {
  if (IsCircle()) {
    lo = centre - Vector2(radius);
    hi = centre + Vector2(radius);
    return;
  }
  lo = hi = points[0];
  for (int i = 1; i < count; ++i) {
    lo = glm::min(lo, points[i]);
    hi = glm::max(hi, points[i]);
  }
}

bool FloorShape::Raycast(Vector2 origin, Vector2 d, float maxDistance, float& distance, Vector2& normal) const {
  if (IsCircle()) {
    const Vector2 s = origin - centre;
    // Solves t² + 2bt + c = 0 for a unit d: from 5 away, straight at a circle of radius 2, c is
    // 21, b is -5, disc is 4 and t is 3.
    const float c = glm::dot(s, s) - radius * radius;
    if (c < 0) return false;  // starts inside
    const float b = glm::dot(s, d);
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(s + d * t);
    return true;
  }
  // Clip the ray against every edge's half-plane; it hits where it last enters.
  float lower = 0, upper = maxDistance;
  // Stays -1 when no edge is crossed inwards, as for a ray starting inside, and then there is no
  // hit.
  int entered = -1;
  for (int i = 0; i < count; ++i) {
    const Vector2 n = EdgeNormal(i);
    // Negative when the origin lies outside this edge; a negative denominator means the ray heads
    // inwards through it. With -2 and -1 it enters at distance 2.
    const float numerator = glm::dot(n, points[i] - origin);
    const float denominator = glm::dot(n, d);
    if (denominator == 0) {
      // Running parallel to the edge and outside it, the ray can never get in.
      if (numerator < 0) return false;
    } else if (denominator < 0 && numerator < lower * denominator) {
      lower = numerator / denominator;
      entered = i;
    } else if (denominator > 0 && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    if (upper < lower) return false;
  }
  if (entered < 0) return false;
  distance = lower;
  normal = EdgeNormal(entered);
  return true;
}
