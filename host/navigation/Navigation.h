#pragma once
// The navigation mesh and the agents and obstacles on it; the engine advances the agents once per frame,
// after Update. Agents walk their own path corridors (no crowd): each follows the string-pulled corners of its
// corridor, slides its target along the mesh as the destination moves, and replans from scratch only when the
// destination moved far, a few agents per frame. Agents keep apart through their physics bodies, and walk
// around enabled obstacles by steering.
#include <memory>
#include <vector>

#include "host/core/Math.h"
#include "host/navigation/NavMeshBuilder.h"

class dtNavMeshQuery;
class dtQueryFilter;
class NavMeshAgent;
class NavMeshObstacle;

class Navigation {
 public:
  // An enabled obstacle as agents steer around it: where it stands on the floor and how far it reaches.
  struct Footprint {
    Vector2 centre;
    float radius;
  };

  Navigation();
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  bool Build(const NavMeshSource& source);
  void Advance(float dt);

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void Add(NavMeshObstacle& obstacle);
  void Remove(NavMeshObstacle& obstacle);

  // The corners of the shortest walk over the mesh between the walkable spots nearest to two points, the start
  // left out and the walk's end last; at most max of them (the first ones). 0 without a mesh or when either point
  // is far off it.
  int Route(const Vector3& from, const Vector3& to, Vector2* corners, int max);

  bool hasMesh() const { return mesh_ != nullptr; }
  dtNavMeshQuery& query() { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }
  float floorHeight() const { return floorHeight_; }
  // Taken once per advance, before any agent moves.
  const std::vector<Footprint>& footprints() const { return footprints_; }

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  DetourMesh mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  float floorHeight_ = 0;
  std::vector<NavMeshAgent*> agents_;
  std::vector<NavMeshObstacle*> obstacles_;
  std::vector<Footprint> footprints_;
};
