#pragma once
// Turns a floor and its footprints into a Detour mesh with Recast. The floor is flat, so nothing but the floor
// is rasterised: footprints are cut out of the walkable area, which is then eroded by the agent radius.
#include <memory>
#include <string>
#include <vector>

#include "host/navigation/NavMeshSource.h"

class dtNavMesh;

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

namespace NavMeshBuilder {
// Null, with the reason in error, when nothing walkable is left.
DetourMesh Build(const NavMeshSource& source, const std::vector<FloorShape>& obstacles, std::string& error);
}  // namespace NavMeshBuilder
