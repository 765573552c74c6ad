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

// Round shapes (sphere, capsule, cylinder, disc, ring, sector) come in levels of detail, 0 the coarsest: a shape a few
// pixels across needs far fewer triangles than one filling the screen, and a software rasteriser pays for each.
constexpr int kRoundDetails = 5;
bool HasDetails(const Mesh& mesh);
// The most a polygon of this many sides may stray inside its circle, in pixels: under a pixel, with the
// edges smoothed and the outline drawn round it, the silhouette reads as the circle's.
constexpr float kSilhouetteError = 0.8f;
// The coarsest level whose outline keeps within kSilhouetteError of a circle of this radius in pixels.
int DetailForRadius(float pixels);
// The sides of the polygon round the axis at a level of detail.
int SlicesOf(int detail);

MeshData BuildPrimitive(const Mesh& mesh, int detail = kRoundDetails - 1);

// A round sphere seen from outside shows only its cap facing the eye: the dome programs bend these onto it.
// Positions are (x, y) the direction round the eye's axis and z the way from the cap's middle (0) to its
// rim (1); the rim has twice the sides of the level of detail. Triangles wind counter-clockwise about +z.
MeshData BuildDome(int detail);
// The band round a dome's rim that its outline fills: z 0 on the rim, 1 pushed out by the outline's width.
MeshData BuildDomeRim(int detail);

// The box around the unit mesh, in its local space.
struct Bounds {
  Vector3 min, max;
};
Bounds UnitBounds(const Mesh& mesh);
