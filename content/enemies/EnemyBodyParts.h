#pragma once
// What the four enemy bodies are built from: a flashing white part, a coloured one, and legs.
#include <memory>
#include <string>

#include "content/enemies/EnemyModels.h"
#include "content/hero/HeroParts.h"

inline constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);
inline constexpr Mesh kSphere = Mesh::Primitive(PrimitiveType::Sphere);
inline constexpr Mesh kCapsule = Mesh::Primitive(PrimitiveType::Capsule);
inline constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);

// A white part that flashes with the hit reaction.
MeshRenderer* AddBare(EnemyBody& body, Transform* parent, const std::string& name, Mesh mesh, const PartPlacement& at);
// Both legs with their boots, hips at the given height and half spacing; `cloth` colours the trousers.
void AddLegs(EnemyBody& body, Transform* model, float hipHeight, float halfSpacing, float thickness,
             const std::shared_ptr<Material>& cloth, const std::shared_ptr<Material>& boots);
