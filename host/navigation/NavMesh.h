#pragma once
// Builds the navigation mesh agents walk on. Call it when the layout changes (at a stage boundary): a build
// takes milliseconds, not microseconds.
#include "host/navigation/NavMeshSource.h"

namespace NavMesh {
// Replaces the mesh and puts every agent on the new one. False, with a log line, when the source leaves
// nothing walkable; the old mesh is then kept.
bool Build(const NavMeshSource& source);
}  // namespace NavMesh
