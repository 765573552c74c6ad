#pragma once
// Vertex data of the primitive meshes, made on the CPU: position, normal and a smooth normal per vertex
// (the outline pass pushes vertices along the smooth one, so hard-edged shapes stay closed).
// Triangles wind counter-clockwise about their outward normal.
#include <cstdint>
#include <vector>

#include "host/core/Math.h"
#include "host/render/Mesh.h"

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector3 smooth;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

MeshData BuildPrimitive(const Mesh& mesh);

// The box around the unit mesh, in its local space.
struct Bounds {
  Vector3 min, max;
};
Bounds UnitBounds(const Mesh& mesh);
