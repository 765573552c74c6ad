#pragma once
// A small composite model: primitives placed under one root, with a few materials between them.
// Character looks are built this way, so every kind gets its own silhouette without mesh files.
#include <memory>
#include <string>
#include <vector>

#include "host/core/Math.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

class GameObject;
class MeshRenderer;

struct ModelPart {
  std::string name;
  Mesh mesh;
  Vector3 position{0, 0, 0};
  Vector3 eulerAngles{0, 0, 0};
  Vector3 scale{1, 1, 1};
  int material = 0;  // index into Model::materials
  int parent = -1;   // index of an earlier part, or -1 for the model's root
};

struct Model {
  std::string name;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<ModelPart> parts;
};

struct BuiltModel {
  std::vector<MeshRenderer*> renderers;              // one per part, in the model's order
  std::vector<std::shared_ptr<Material>> materials;  // this copy's materials, in the model's order
};

// Builds the parts under root. Each build gets its own copies of the materials, shared by the parts that
// use them, so changing one copy's body colour changes that whole body and nothing else.
BuiltModel BuildModel(const Model& model, GameObject& root);
