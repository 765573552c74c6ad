#include "render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;

// Slices round the axis and stacks from pole to pole, coarsest first; the finest is for shapes filling a
// good part of the screen.
struct Detail {
  int slices, stacks;
};
constexpr Detail kDetails[kRoundDetails] = {{6, 4}, {8, 6}, {12, 8}, {18, 10}, {28, 16}};

class Builder {
 public:
  std::uint32_t Vertex(Vector3 p, Vector3 n, Vector3 s) {
    data.vertices.push_back({p, n, glm::normalize(s)});
    return static_cast<std::uint32_t>(data.vertices.size() - 1);
  }
  // Winds the triangle about the mean of its vertices' normals, whatever order it was given in.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = data.vertices;
    const Vector3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const Vector3 want = v[a].normal + v[b].normal + v[c].normal;
    if (glm::dot(face, want) < 0) std::swap(b, c);
    data.indices.insert(data.indices.end(), {a, b, c});
  }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  MeshData data;
};

MeshData Box() {
  Builder b;
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const Vector3 n = axes[axis] * sign, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      std::uint32_t corner[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        const Vector3 p = (n + u * su[i] + v * sv[i]) * 0.5f;
        corner[i] = b.Vertex(p, n, p);
      }
      b.Quad(corner[0], corner[1], corner[2], corner[3]);
    }
  return std::move(b.data);
}

// Rings of a sphere of radius 0.5, from the top pole down; a capsule lifts the upper half and lowers the
// lower one by half its straight length.
MeshData Round(float straightHalf, Detail detail) {
  Builder b;
  const int slices = detail.slices, stacks = detail.stacks;
  std::vector<std::uint32_t> previous;
  auto ring = [&](float phi, float lift) {
    std::vector<std::uint32_t> r;
    for (int i = 0; i <= slices; ++i) {
      const float theta = 2 * kPi * float(i) / float(slices);
      const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      r.push_back(b.Vertex(n * 0.5f + Vector3(0, lift, 0), n, n));
    }
    if (!previous.empty())
      for (int i = 0; i < slices; ++i) b.Quad(previous[i], previous[i + 1], r[i + 1], r[i]);
    previous = r;
  };
  for (int s = 0; s <= stacks / 2; ++s) ring(kPi * float(s) / float(stacks), straightHalf);
  for (int s = stacks / 2; s <= stacks; ++s) ring(kPi * float(s) / float(stacks), -straightHalf);
  return std::move(b.data);
}

MeshData Cylinder(Detail detail) {
  Builder b;
  const int slices = detail.slices;
  std::vector<std::uint32_t> low, high;
  for (int i = 0; i <= slices; ++i) {
    const float theta = 2 * kPi * float(i) / float(slices);
    const Vector3 radial{std::cos(theta), 0, std::sin(theta)};
    low.push_back(b.Vertex(radial * 0.5f + Vector3(0, -1, 0), radial, radial + Vector3(0, -1, 0)));
    high.push_back(b.Vertex(radial * 0.5f + Vector3(0, 1, 0), radial, radial + Vector3(0, 1, 0)));
  }
  for (int i = 0; i < slices; ++i) b.Quad(low[i], low[i + 1], high[i + 1], high[i]);
  for (float y : {-1.0f, 1.0f}) {
    const Vector3 n{0, y, 0};
    const std::uint32_t centre = b.Vertex(n, n, n);
    std::vector<std::uint32_t> rim;
    for (int i = 0; i <= slices; ++i) {
      const float theta = 2 * kPi * float(i) / float(slices);
      const Vector3 radial{std::cos(theta), 0, std::sin(theta)};
      rim.push_back(b.Vertex(radial * 0.5f + n, n, radial + n));
    }
    for (int i = 0; i < slices; ++i) b.Triangle(centre, rim[i], rim[i + 1]);
  }
  return std::move(b.data);
}

// Disc, ring, sector: a band from the inner to the outer radius over the arc, centred on +y, facing -z;
// a whole circle would have `sides` segments.
MeshData Flat(float inner, float arcDegrees, int sides) {
  Builder b;
  const Vector3 n{0, 0, -1};
  const float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * kPi / 180.0f;
  const int segments = std::max(3, int(std::ceil(float(sides) * arc / (2 * kPi))));
  const float r0 = std::clamp(inner, 0.0f, 0.499f);
  std::uint32_t centre = 0;
  if (r0 <= 0) centre = b.Vertex({0, 0, 0}, n, n);
  std::uint32_t lastIn = 0, lastOut = 0;
  for (int i = 0; i <= segments; ++i) {
    const float a = -arc / 2 + arc * float(i) / segments;
    const Vector3 dir{std::sin(a), std::cos(a), 0};
    const std::uint32_t out = b.Vertex(dir * 0.5f, n, n);
    const std::uint32_t in = r0 > 0 ? b.Vertex(dir * r0, n, n) : centre;
    if (i > 0) {
      if (r0 > 0)
        b.Quad(lastIn, lastOut, out, in);
      else
        b.Triangle(centre, lastOut, out);
    }
    lastIn = in;
    lastOut = out;
  }
  return std::move(b.data);
}

MeshData QuadMesh() {
  Builder b;
  const Vector3 n{0, 0, -1};
  const std::uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, n, n), c = b.Vertex({0.5f, -0.5f, 0}, n, n);
  const std::uint32_t d = b.Vertex({0.5f, 0.5f, 0}, n, n), e = b.Vertex({-0.5f, 0.5f, 0}, n, n);
  b.Quad(a, c, d, e);
  return std::move(b.data);
}

// The way round a dome's axis at corner i of n, the same for a dome and its rim's band.
Vector2 Around(int i, int sides) {
  const float theta = 2 * kPi * float(i) / float(sides);
  return {std::cos(theta), std::sin(theta)};
}
}  // namespace

bool HasDetails(const Mesh& mesh) { return mesh.type != PrimitiveType::Box && mesh.type != PrimitiveType::Quad; }

int DetailForRadius(float pixels) {
  for (int d = 0; d < kRoundDetails - 1; ++d) {
    const float sides = float(kDetails[d].slices);
    if (pixels * (1 - std::cos(kPi / sides)) <= kSilhouetteError) return d;
  }
  return kRoundDetails - 1;
}

int SlicesOf(int detail) { return kDetails[std::clamp(detail, 0, kRoundDetails - 1)].slices; }

MeshData BuildPrimitive(const Mesh& mesh, int detail) {
  const Detail d = kDetails[std::clamp(detail, 0, kRoundDetails - 1)];
  // Markings can span half the screen: the finest keeps them rounder than the solid shapes' finest. The
  // coarser ones matter more here than anywhere: a fan of thin triangles makes a software rasteriser
  // shade the blocks along every edge once per triangle, several times the disc's own pixels.
  const int flatSides = detail >= kRoundDetails - 1 ? 48 : d.slices;
  switch (mesh.type) {
    case PrimitiveType::Box: return Box();
    case PrimitiveType::Sphere: return Round(0, d);
    case PrimitiveType::Capsule: return Round(0.5f, d);
    case PrimitiveType::Cylinder: return Cylinder(d);
    case PrimitiveType::Disc: return Flat(0, 360, flatSides);
    case PrimitiveType::Ring: return Flat(mesh.innerRadius, 360, flatSides);
    case PrimitiveType::Sector: return Flat(mesh.innerRadius, mesh.arcDegrees, flatSides);
    case PrimitiveType::Quad: break;
  }
  return QuadMesh();
}

MeshData BuildDome(int detail) {
  const Detail d = kDetails[std::clamp(detail, 0, kRoundDetails - 1)];
  // As many rings from the middle to the rim as the sphere mesh has from its pole to its equator; the rim
  // itself, the outline the eye sees, has twice the sides (each inner side meets two), for a rounder
  // outline than the sphere mesh's at a few more triangles.
  const int sides = d.slices, rings = d.stacks / 2;
  const Vector3 up{0, 0, 1};
  Builder b;
  // Laid out flat first (the rim on the unit circle), so that the builder winds the triangles about +z; the
  // programs' coordinates (the way round, how far out) go in afterwards.
  std::vector<Vector3> at;
  auto ring = [&](int count, float t) {
    std::vector<std::uint32_t> r;
    for (int i = 0; i < count; ++i) {
      r.push_back(b.Vertex(Vector3(Around(i, count) * t, 0), up, up));
      at.push_back(Vector3(Around(i, count), t));
    }
    return r;
  };
  const std::uint32_t middle = b.Vertex({0, 0, 0}, up, up);
  at.push_back({0, 0, 0});
  std::vector<std::uint32_t> inner = ring(sides, 1.0f / float(rings));
  for (int i = 0; i < sides; ++i) b.Triangle(middle, inner[i], inner[(i + 1) % sides]);
  for (int r = 2; r < rings; ++r) {
    const std::vector<std::uint32_t> outer = ring(sides, float(r) / float(rings));
    for (int i = 0; i < sides; ++i) {
      const int j = (i + 1) % sides;
      b.Quad(inner[i], inner[j], outer[j], outer[i]);
    }
    inner = outer;
  }
  const std::vector<std::uint32_t> rim = ring(2 * sides, 1);
  for (int i = 0; i < sides; ++i) {
    const std::uint32_t next = inner[(i + 1) % sides], between = rim[2 * i + 1];
    b.Triangle(inner[i], rim[2 * i], between);
    b.Triangle(inner[i], between, next);
    b.Triangle(next, between, rim[(2 * i + 2) % (2 * sides)]);
  }
  for (std::size_t v = 0; v < at.size(); ++v) b.data.vertices[v].position = at[v];
  return std::move(b.data);
}

MeshData BuildDomeRim(int detail) {
  const int sides = 2 * SlicesOf(detail);
  const Vector3 up{0, 0, 1};
  Builder b;
  for (int i = 0; i < sides; ++i) {
    b.Vertex(Vector3(Around(i, sides), 0), up, up);
    b.Vertex(Vector3(Around(i, sides), 1), up, up);
  }
  const auto n = std::uint32_t(sides);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    b.Quad(2 * i, 2 * j, 2 * j + 1, 2 * i + 1);
  }
  return std::move(b.data);
}

Bounds UnitBounds(const Mesh& mesh) {
  switch (mesh.type) {
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: return {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
    case PrimitiveType::Box:
    case PrimitiveType::Sphere: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    default: return {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  }
}
