#pragma once
// Small helpers for the hero's primitive models: a shaped part with a given material, and a bare pivot.
#include <memory>
#include <string>

#include "host/core/Math.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

class GameObject;
class MeshRenderer;
class Transform;

struct PartPlacement {
  Vector3 position{0, 0, 0};
  Vector3 eulerAngles{0, 0, 0};
  Vector3 scale{1, 1, 1};
};

MeshRenderer* AddPart(Transform* parent, const std::string& name, Mesh mesh, const PartPlacement& at,
                      const std::shared_ptr<Material>& material);
// A point to turn child parts about (a shoulder, a hip, a hand).
GameObject* AddPivot(Transform* parent, const std::string& name, Vector3 position, Vector3 eulerAngles = Vector3(0));
// Objects built while one of these lives get their hooks when the outermost build ends, after their fields are set.
struct BuildScope {
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

std::shared_ptr<Material> Lit(Color color, const std::string& name);
std::shared_ptr<Material> Glow(Color color, const std::string& name);
// A see-through colour that keeps its hue on the bright sand, where a glow would wash out to white.
std::shared_ptr<Material> Tinted(Color color, const std::string& name);
// Switches a freshly built object off and hands it back (effects are built switched off).
GameObject* Off(GameObject* obj);
