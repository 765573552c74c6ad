#include <gtest/gtest.h>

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
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const MeshData data = BuildPrimitive(s.mesh);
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
      const Vector3 a = data.vertices.at(data.indices[i]).position, b = data.vertices.at(data.indices[i + 1]).position,
                    c = data.vertices.at(data.indices[i + 2]).position;
      const Vector3 face = glm::cross(b - a, c - a);
      if (glm::length(face) < 1e-9f) continue;  // the collapsed triangles at a pole
      // Every closed primitive is convex around its centre; flat ones face -z.
      const Vector3 out = s.mesh.flat() ? Vector3(0, 0, -1) : (a + b + c) / 3.0f;
      if (glm::dot(face, out) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}
