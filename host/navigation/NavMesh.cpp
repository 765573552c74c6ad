/*
 * Passes the build to the current engine's navigation and returns its result.
 */
#include "host/navigation/NavMesh.h"

#include "host/core/Engine.h"
#include "host/navigation/Navigation.h"

namespace NavMesh {
bool Build(const NavMeshSource& source) { return Engine::Current().navigation->Build(source); }
}  // namespace NavMesh
