#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/BatchBuffer.h"

namespace {
// A tilted, stretched square: the band must follow its two axes, not the world's.
const Vector3 kCentre{1, 2, 3}, kAcross{2, 0, 0.5f}, kUp{0, 1.5f, -0.4f};
const Vector3 kCorners[4] = {kCentre - kAcross - kUp, kCentre - kAcross + kUp, kCentre + kAcross + kUp,
                             kCentre + kAcross - kUp};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Whether p lies in the triangle (either winding), with a hair of slack for points on an edge.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d0 = Cross(b - a, p - a), d1 = Cross(c - b, p - b), d2 = Cross(a - c, p - c);
  constexpr float kSlack = 1e-5f;
  return (d0 >= -kSlack && d1 >= -kSlack && d2 >= -kSlack) || (d0 <= kSlack && d1 <= kSlack && d2 <= kSlack);
}
}  // namespace

// A ring drawn on its band instead of its square must look the same: each vertex sits where the square has
// that uv, and every point between the two radii is covered, right up to both (the straight edges of a
// polygon with few sides cut inside a circle unless pushed out).
TEST(BatchBand, CoversTheRingWhereTheSquareHasTheSameUv) {
  for (int sides : {6, 12, 32}) {
    SCOPED_TRACE(std::to_string(sides) + " sides");
    const float inner = 0.6f, outer = 0.97f;
    std::vector<BatchVertex> band;
    AppendBand(band, kCorners, inner, outer, sides, Color::White());
    ASSERT_EQ(band.size(), std::size_t(sides) * 6);
    std::vector<Vector2> at;  // each vertex in the square's -1..1 space
    for (const BatchVertex& v : band) {
      const Vector2 p = v.uv * 2.0f - Vector2(1);
      const Vector3 expected = kCentre + kAcross * p.x + kUp * p.y;
      EXPECT_NEAR(glm::distance(v.position, expected), 0, 1e-4f);
      at.push_back(p);
    }
    for (float radius : {inner, 0.5f * (inner + outer), outer})
      for (int k = 0; k < 360; ++k) {
        const float angle = float(k) * 3.14159265f / 180.0f;
        const Vector2 p(std::cos(angle) * radius, std::sin(angle) * radius);
        bool covered = false;
        for (std::size_t t = 0; t < at.size() && !covered; t += 3) covered = Inside(p, at[t], at[t + 1], at[t + 2]);
        EXPECT_TRUE(covered) << "radius " << radius << ", " << k << " degrees";
      }
  }
}
