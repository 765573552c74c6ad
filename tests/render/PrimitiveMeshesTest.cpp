#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "render/PrimitiveMeshes.h"

namespace {
struct Shape {
  const char* name;
  Mesh mesh;
};
const Shape kShapes[] = {
    {"box", Mesh::Primitive(PrimitiveType::Box)},
    {"sphere", Mesh::Primitive(PrimitiveType::Sphere)},
    {"capsule", Mesh::Primitive(PrimitiveType::Capsule)},
    {"cylinder", Mesh::Primitive(PrimitiveType::Cylinder)},
    {"disc", Mesh::Primitive(PrimitiveType::Disc)},
    {"ring", Mesh::Ring(0.3f)},
    {"sector", Mesh::Sector(90)},
    {"sector band", Mesh::Sector(200, 0.25f)},
    {"quad", Mesh::Primitive(PrimitiveType::Quad)},
};
}  // namespace

// Culling and the outline pass rely on every triangle facing outwards, and the bounds on the unit sizes.
TEST(PrimitiveMeshesTest, TrianglesFaceOutwardsWithinTheUnitBounds) {
  for (const Shape& s : kShapes)
    for (int detail = 0; detail < (HasDetails(s.mesh) ? kRoundDetails : 1); ++detail) {
      SCOPED_TRACE(std::string(s.name) + " at detail " + std::to_string(detail));
      const MeshData data = BuildPrimitive(s.mesh, detail);
      const Bounds bounds = UnitBounds(s.mesh);
      ASSERT_FALSE(data.indices.empty());
      ASSERT_EQ(data.indices.size() % 3, 0u);
      for (const MeshVertex& v : data.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        for (int k = 0; k < 3; ++k) {
          EXPECT_GE(v.position[k], bounds.min[k] - 1e-5f);
          EXPECT_LE(v.position[k], bounds.max[k] + 1e-5f);
        }
      }
      int wrong = 0;
      for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vector3 a = data.vertices.at(data.indices[i]).position;
        const Vector3 b = data.vertices.at(data.indices[i + 1]).position;
        const Vector3 c = data.vertices.at(data.indices[i + 2]).position;
        const Vector3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-9f) continue;  // the collapsed triangles at a pole
        // Every closed primitive is convex around its centre; flat ones face -z.
        const Vector3 out = s.mesh.flat() ? Vector3(0, 0, -1) : (a + b + c) / 3.0f;
        if (glm::dot(face, out) <= 0) ++wrong;
      }
      EXPECT_EQ(wrong, 0);
    }
}

// A coarser mesh is chosen only while its outline stays within a fraction of a pixel of the circle's; the
// finest serves every size above its own reach.
TEST(PrimitiveMeshesTest, DetailFollowsTheSizeOnScreen) {
  constexpr float kPi = 3.14159265f;
  int previous = 0;
  for (float radius : {0.5f, 2.0f, 3.0f, 5.0f, 8.0f, 12.0f, 20.0f, 40.0f, 80.0f, 400.0f}) {
    SCOPED_TRACE(radius);
    const int detail = DetailForRadius(radius);
    ASSERT_GE(detail, previous) << "larger shapes never get fewer sides";
    previous = detail;
    auto strays = [&](int d) { return radius * (1 - std::cos(kPi / float(SlicesOf(d)))); };
    if (detail < kRoundDetails - 1) {
      EXPECT_LE(strays(detail), kSilhouetteError + 0.01f);
    }
    if (detail > 0) {
      EXPECT_GT(strays(detail - 1), kSilhouetteError) << "as coarse as allowed";
    }
  }
  EXPECT_EQ(DetailForRadius(0.5f), 0);
  EXPECT_EQ(DetailForRadius(400.0f), kRoundDetails - 1);
}

// The dome's triangles face the eye once bent onto the sphere (they wind about +z laid out flat), and its
// outline's band starts on exactly the dome's rim corners: any gap between the two would show the world
// behind through the outline.
TEST(PrimitiveMeshesTest, TheDomeFacesOutAndItsRimMeetsTheOutlineBand) {
  auto key = [](const Vector3& p) { return std::pair(p.x, p.y); };
  for (int detail = 0; detail < kRoundDetails; ++detail) {
    SCOPED_TRACE("detail " + std::to_string(detail));
    const MeshData dome = BuildDome(detail), band = BuildDomeRim(detail);
    ASSERT_FALSE(dome.indices.empty());
    for (std::size_t i = 0; i < dome.indices.size(); i += 3) {
      Vector2 flat[3];
      for (int k = 0; k < 3; ++k) {
        const Vector3 p = dome.vertices.at(dome.indices[i + k]).position;
        flat[k] = Vector2(p) * p.z;
      }
      const Vector2 u = flat[1] - flat[0], v = flat[2] - flat[0];
      EXPECT_GT(u.x * v.y - u.y * v.x, 1e-6f) << "triangle " << i / 3;
    }
    std::set<std::pair<float, float>> rim, inner;
    for (const MeshVertex& v : dome.vertices)
      if (v.position.z == 1) rim.insert(key(v.position));
    for (const MeshVertex& v : band.vertices)
      if (v.position.z == 0) inner.insert(key(v.position));
    EXPECT_EQ(rim.size(), std::size_t(2 * SlicesOf(detail)));
    EXPECT_EQ(rim, inner);
  }
}
