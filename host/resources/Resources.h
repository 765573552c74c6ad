#pragma once
// Text and data resources packed into the executable at build time (content/resources).
#include <optional>
#include <string_view>
#include <vector>

struct PackedResource {
  std::string_view name;  // file name without extension
  std::string_view bytes;
};

// Defined by the generated resource pack.
const std::vector<PackedResource>& PackedResources();

namespace Resources {
// The bytes of the named resource, or nothing (with a log line) when the pack has no such resource.
std::optional<std::string_view> Load(std::string_view name);
}  // namespace Resources
