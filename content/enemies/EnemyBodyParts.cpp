/*
 * Adds primitive parts to an enemy body and records in EnemyBody what later code needs: the
 * renderers that flash and the leg pivots that swing.
 */
#include "content/enemies/EnemyBodyParts.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

MeshRenderer* AddBare(EnemyBody& body, Transform* parent, const std::string& name, Mesh mesh, const PartPlacement& at) {
  // Each part its own white material: the hit reaction paints each renderer's own.
  MeshRenderer* part = AddPart(parent, name, mesh, at, Lit(Color::White(), name));
  body.flashing.push_back(part);
  return part;
}

void AddLegs(EnemyBody& body, Transform* model, float hipHeight, float halfSpacing, float thickness,
             const std::shared_ptr<Material>& cloth, const std::shared_ptr<Material>& boots) {
  // With hips at -0.35 the leg is 0.65 long. The boot's centre lies 0.08, half its height, above
  // that end, so its sole rests at -1. The hip height must stay above -1.
  const float length = hipHeight + 1;  // down to the feet, one unit under the root
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? halfSpacing : -halfSpacing;
    GameObject* hip = AddPivot(model, side == 0 ? "LegR" : "LegL", {x, hipHeight, 0});
    AddPart(&hip->transform, "Thigh", kCapsule, {{0, -length * 0.45f, 0}, {}, {thickness, length * 0.45f, thickness}},
            cloth);
    AddPart(&hip->transform, "Boot", kBox,
            {{0, -length + 0.08f, 0.05f}, {}, {thickness * 1.2f, 0.16f, thickness * 1.5f}}, boots);
    (side == 0 ? body.legR : body.legL) = hip;
  }
}
