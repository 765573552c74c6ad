/*
 * Scans the pack for an exact name; the first match wins, and the view returned points at the
 * packed bytes.
 */
#include "host/resources/Resources.h"

#include <string>

#include "host/log/Log.h"

namespace Resources {
std::optional<std::string_view> Load(std::string_view name) {
  for (const PackedResource& r : PackedResources())
    if (r.name == name) return r.bytes;
  Log::Line("missing resource \"" + std::string(name) + "\"");
  return std::nullopt;
}
}  // namespace Resources
