#pragma once
// Readable test output for the engine's vectors (test names and failure messages would show raw bytes).
// Included into every test source by the build.
#include <ostream>

#include "host/core/Math.h"

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm
