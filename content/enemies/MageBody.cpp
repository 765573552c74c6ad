#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// A violet robe that widens to the floor, a tall bent hat over a wide brim, and a staff with a glowing orb.
EnemyBody BuildMageBody(Transform* root, Color accent) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto robe = Lit({0.46f, 0.2f, 0.66f, 1}, "MageRobe");
  const auto trim = Lit({0.95f, 0.78f, 0.3f, 1}, "MageTrim");
  const auto wood = Lit({0.38f, 0.24f, 0.14f, 1}, "MageStaff");

  // No legs show under the robe: two drums, the lower one wider.
  AddPart(model, "Skirt", kCylinder, {{0, -0.62f, 0}, {}, {0.95f, 0.38f, 0.95f}}, robe);
  AddPart(model, "Hem", kCylinder, {{0, -0.97f, 0}, {}, {1.0f, 0.03f, 1.0f}}, trim);
  AddPart(model, "Robe", kCylinder, {{0, -0.05f, 0}, {}, {0.66f, 0.32f, 0.66f}}, robe);
  AddBare(body, model, "Collar", kSphere, {{0, 0.38f, 0}, {}, {0.6f, 0.3f, 0.6f}});

  GameObject* head = AddPivot(model, "Head", {0, 0.72f, 0});
  AddBare(body, &head->transform, "Face", kSphere, {{}, {}, {0.46f, 0.46f, 0.46f}});
  AddPart(&head->transform, "Brim", kCylinder, {{0, 0.16f, 0}, {}, {1.1f, 0.025f, 1.1f}}, robe);
  AddPart(&head->transform, "Crown", kCylinder, {{0, 0.36f, 0}, {}, {0.5f, 0.18f, 0.5f}}, robe);
  AddPart(&head->transform, "Band", kCylinder, {{0, 0.24f, 0}, {}, {0.52f, 0.05f, 0.52f}}, trim);
  AddPart(&head->transform, "Cone", kCylinder, {{0, 0.62f, -0.04f}, {-12, 0, 0}, {0.3f, 0.14f, 0.3f}}, robe);
  AddPart(&head->transform, "Tip", kCylinder, {{0, 0.82f, -0.12f}, {-28, 0, 0}, {0.14f, 0.1f, 0.14f}}, robe);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.4f : -0.4f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.32f, 0});
    AddPart(&shoulder->transform, "Sleeve", kCapsule, {{0, -0.24f, 0}, {}, {0.22f, 0.22f, 0.22f}}, robe);
    AddBare(body, &shoulder->transform, "Hand", kSphere, {{0, -0.5f, 0}, {}, {0.16f, 0.16f, 0.16f}});
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The staff stands upright in the right hand, the orb above the hat's brim.
  Transform* hand = &body.weaponArm->transform;
  AddPart(hand, "Staff", kCylinder, {{0, 0.05f, 0.05f}, {}, {0.07f, 0.85f, 0.07f}}, wood);
  AddPart(hand, "Orb", kSphere, {{0, 0.95f, 0.05f}, {}, Vector3(0.3f)},
          Material::Make(Material::Shader::Unlit, accent, "MageOrb"));
  AddPart(hand, "Halo", kSphere, {{0, 0.95f, 0.05f}, {}, Vector3(0.5f)},
          Glow({accent.r, accent.g, accent.b, 0.5f}, "MageHalo"));
  body.weaponRest = {-15, 0, 0};
  body.weaponStrike = {-150, 0, 0};
  return body;
}
