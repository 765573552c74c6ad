/*
 * Runs the Recast pipeline over one flat rectangle and hands the result to Detour as a mesh of a
 * single tile. Two floor triangles are rasterised and compacted, the footprints are cut out and
 * the rest eroded, then regions, contours and polygons follow, each stage reading what the one
 * before left. A failed check fills error and returns null, and the smart pointers free what was
 * allocated so far. Detour's data buffer is the exception: it is freed by hand until a mesh has
 * taken it over.
 */
#include "host/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

namespace {
// World units, turned into whole cells in Build: a height of 2.0 at 0.2 per cell is 10 cells, a
// climb of 0.4 is 2.
constexpr float kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.4f;

// Recast reports through its context; keep its errors for the caller's log line.
class BuildContext : public rcContext {
 public:
  std::string lastError;

 protected:
  // Each error replaces the one before, so the caller sees the latest; warnings and progress
  // messages are dropped.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<std::size_t>(len));
  }
};

// The free function is a template argument, so the deleter holds no state and the unique_ptr stays
// as small as a raw pointer.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;

// Both branches clear the same vertical range, from 1 below the floor to 4 above it, so the
// floor's cells fall inside it however their height was rounded.
void CutOut(BuildContext& ctx, const FloorShape& s, float floorY, rcCompactHeightfield& chf) {
  if (s.IsCircle()) {
    const float base[3] = {s.centre.x, floorY - 1, s.centre.y};
    rcMarkCylinderArea(&ctx, base, s.radius, 5, RC_NULL_AREA, chf);
    return;
  }
  // Recast wants packed x, y, z triples, and a footprint's y is world z. The buffer fits
  // kMaxPoints corners, so s.count must not exceed that.
  float verts[FloorShape::kMaxPoints * 3];
  for (int i = 0; i < s.count; ++i) {
    verts[i * 3] = s.points[i].x;
    verts[i * 3 + 1] = floorY;
    verts[i * 3 + 2] = s.points[i].y;
  }
  rcMarkConvexPolyArea(&ctx, verts, s.count, floorY - 1, floorY + 4, RC_NULL_AREA, chf);
}
}  // namespace

// Defined here because the header only forward-declares dtNavMesh.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace NavMeshBuilder {
DetourMesh Build(const NavMeshSource& src, const std::vector<FloorShape>& obstacles, std::string& error) {
  BuildContext ctx;
  const float y = src.floorHeight;
  // Negating the whole test also refuses NaN bounds or cell sizes, since comparisons with NaN are
  // false. It keeps the divisions by cfg.cs below from meeting zero.
  if (!(src.floorMax.x > src.floorMin.x && src.floorMax.y > src.floorMin.y && src.cellSize > 0)) {
    error = "the floor rectangle is empty";
    return nullptr;
  }
  rcConfig cfg{};
  cfg.cs = src.cellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45;
  cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
  // Rounded up so that agents get at least the clearance asked for: 0.5 at a cell size of 0.3 is
  // 1.67, so 2 cells or 0.6 units are eroded.
  cfg.walkableRadius = static_cast<int>(std::ceil(src.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Both areas count cells: at a cell size of 0.3, 16 cells are 1.44 square units. Isolated
  // regions below the first are dropped, and those below the second are merged into a neighbour
  // where possible.
  cfg.minRegionArea = 16;
  cfg.mergeRegionArea = 400;
  // Detour accepts no more than 6 vertices per polygon.
  cfg.maxVertsPerPoly = 6;
  // The floor must lie strictly between the vertical bounds, as Recast clips triangles to this
  // box.
  const float bmin[3] = {src.floorMin.x, y - 1, src.floorMin.y};
  const float bmax[3] = {src.floorMax.x, y + 3, src.floorMax.y};
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  // Rounds to whole cells: 30 units at 0.3 per cell give 100.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "no memory for the heightfield";
    return nullptr;
  }
  // The floor faces +y (Recast keeps only upward triangles walkable).
  const float verts[] = {src.floorMin.x, y, src.floorMin.y, src.floorMin.x, y, src.floorMax.y,
                         src.floorMax.x, y, src.floorMax.y, src.floorMax.x, y, src.floorMin.y};
  // Both triangles share the diagonal from corner 0 to corner 2; reversing their order would turn
  // the floor face down.
  const int tris[] = {0, 1, 2, 0, 2, 3};
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf, cfg.walkableClimb);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    error = "no compact heightfield: " + ctx.lastError;
    return nullptr;
  }
  // The compact form holds all that later stages read, so this memory goes back before they
  // allocate theirs.
  hf.reset();
  // Footprints are cut before erosion so that agents keep their radius from them too.
  for (const FloorShape& s : src.blocks) CutOut(ctx, s, y, *chf);
  for (const FloorShape& s : obstacles) CutOut(ctx, s, y, *chf);
  ContourSet cset(rcAllocContourSet());
  PolyMesh pmesh(rcAllocPolyMesh());
  // The order matters: regions need the distance field, which must see the eroded area. The ||
  // chain stops at the first failure, so cset and pmesh are tested before they are dereferenced.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) || !cset || !pmesh ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
      !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    error = "Recast failed: " + ctx.lastError;
    return nullptr;
  }
  // Recast can succeed with no polygons, for instance when footprints plus erosion cover the whole
  // floor.
  if (pmesh->npolys == 0) {
    error = "nothing walkable is left";
    return nullptr;
  }
  // Detour's default filter walks only polygons with a flag set.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = 1;

  dtNavMeshCreateParams params;
  // Fields left at zero mean no off-mesh links and no detail mesh; Detour then triangulates the
  // polygons itself, which loses nothing on a flat floor.
  std::memset(&params, 0, sizeof(params));
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = src.agentRadius;
  params.walkableClimb = kAgentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "Detour refused the polygons";
    return nullptr;
  }
  DetourMesh mesh(dtAllocNavMesh());
  // DT_TILE_FREE_DATA makes the mesh free data with itself, but only once init succeeds; on
  // failure the buffer still belongs to this function.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "Detour could not load the mesh";
    return nullptr;
  }
  return mesh;
}
}  // namespace NavMeshBuilder
