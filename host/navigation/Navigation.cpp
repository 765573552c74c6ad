/*
 * Holds the Detour mesh with its query and moves the registered agents over it. Build swaps in a
 * new pair only once both are ready; Advance reads the obstacles' footprints and then lets the
 * agents walk one after another, while Route finds corners without an agent. Agents and obstacles
 * are kept as plain pointers, so they must be removed before they are destroyed.
 */
#include "host/navigation/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "host/log/Log.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"

namespace {
constexpr int kSearchNodes = 2048;
// Full replans are the expensive part of a chase; a frame spends at most this many.
constexpr int kReplansPerFrame = 4;
constexpr int kMaxRoutePolys = 256;
constexpr int kMaxRouteCorners = 16;
constexpr float kRouteExtents[3] = {2, 4, 2};
}  // namespace

void Navigation::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

Navigation::Navigation() : filter_(std::make_unique<dtQueryFilter>()) {
  agents_.reserve(256);
  obstacles_.reserve(64);
  footprints_.reserve(64);
}

Navigation::~Navigation() = default;

bool Navigation::Build(const NavMeshSource& source) {
  std::vector<FloorShape> carved;
  for (const NavMeshObstacle* o : obstacles_) carved.push_back(FloorShape::Circle(o->floorCentre(), o->floorRadius()));
  std::string error;
  DetourMesh mesh = NavMeshBuilder::Build(source, carved, error);
  if (!mesh) {
    Log::Line("navigation mesh not built: " + error);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
    Log::Line("navigation mesh not built: no memory for its queries");
    return false;
  }
  // The old query refers to the old mesh, so it is released first.
  query_ = std::move(query);
  mesh_ = std::move(mesh);
  floorHeight_ = source.floorHeight;
  // The agents' corridors hold polygon references of the old mesh; unplaced, they look up their
  // polygon again in their next Advance.
  for (NavMeshAgent* a : agents_) a->Unplace();
  return true;
}

void Navigation::Advance(float dt) {
  if (!mesh_) return;
  // Every agent steers around every obstacle: their world transforms are read here once, not per agent.
  footprints_.clear();
  for (const NavMeshObstacle* o : obstacles_) footprints_.push_back({o->floorCentre(), o->floorRadius()});
  // One budget shared by reference: agents earlier in the list spend it first, and one that finds
  // it used up keeps its old corridor and asks again next frame.
  int replans = kReplansPerFrame;
  for (NavMeshAgent* a : agents_) a->Advance(*this, dt, replans);
}

// Writes up to max corners as world x and z and returns how many; 0 means no mesh, no room or no
// path. The caller's array must hold max entries.
int Navigation::Route(const Vector3& from, const Vector3& to, Vector2* corners, int max) {
  if (!mesh_ || max <= 0) return 0;
  const float a[3] = {from.x, floorHeight_, from.z};
  const float b[3] = {to.x, floorHeight_, to.z};
  dtPolyRef start = 0, end = 0;
  float startPos[3], endPos[3];
  // Success can come with no polygon: check the references.
  if (dtStatusFailed(query_->findNearestPoly(a, kRouteExtents, filter_.get(), &start, startPos)) || !start) return 0;
  if (dtStatusFailed(query_->findNearestPoly(b, kRouteExtents, filter_.get(), &end, endPos)) || !end) return 0;
  dtPolyRef path[kMaxRoutePolys];
  int count = 0;
  query_->findPath(start, end, startPos, endPos, filter_.get(), path, &count, kMaxRoutePolys);
  if (count == 0) return 0;
  // A partial path ends as near the end as the mesh allows.
  if (path[count - 1] != end) query_->closestPointOnPoly(path[count - 1], endPos, endPos, nullptr);
  // One point more than the corners, because the straight path begins with the start: max 3 asks
  // for 4 points. Above 16 corners the route is cut short, so its last corner need not be the
  // destination.
  float points[(kMaxRouteCorners + 1) * 3];
  int n = 0;
  query_->findStraightPath(startPos, endPos, path, count, points, nullptr, nullptr, &n,
                           std::min(max + 1, kMaxRouteCorners + 1));
  // The first point is the start itself.
  const int found = std::max(n - 1, 0);
  for (int i = 0; i < found; ++i) corners[i] = {points[(i + 1) * 3], points[(i + 1) * 3 + 2]};
  return found;
}

void Navigation::Add(NavMeshAgent& agent) {
  // A second entry would make the agent walk twice in a frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void Navigation::Add(NavMeshObstacle& obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) obstacles_.push_back(&obstacle);
}

void Navigation::Remove(NavMeshObstacle& obstacle) { std::erase(obstacles_, &obstacle); }
