#include "content/bosses/BossBodies.h"
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// An archmage in a midnight robe sewn with embers: a tall crooked hat ringed by a gold crown, a burning gaze
// under the brim, floating rune stones at the shoulders and a great staff crowned with a fire orb in a gold
// cage. Every part is lit: the whole figure lights up at a hit and darkens at death.
EnemyBody BuildMageBossBody(Transform* root) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto robe = Lit({0.1f, 0.08f, 0.28f, 1}, "BossRobe");
  const auto trim = Lit({0.95f, 0.72f, 0.25f, 1}, "BossGold");
  const auto ember = Glow({1, 0.45f, 0.12f, 1}, "BossEmber");
  const auto wood = Lit({0.25f, 0.15f, 0.1f, 1}, "BossStaff");

  AddPart(model, "Skirt", kCylinder, {{0, -0.6f, 0}, {}, {1.1f, 0.4f, 1.1f}}, robe);
  AddPart(model, "Hem", kCylinder, {{0, -0.97f, 0}, {}, {1.15f, 0.04f, 1.15f}}, ember);
  AddPart(model, "Robe", kCylinder, {{0, -0.02f, 0}, {}, {0.74f, 0.34f, 0.74f}}, robe);
  AddPart(model, "Sash", kCylinder, {{0, -0.22f, 0}, {}, {0.8f, 0.06f, 0.8f}}, trim);
  AddPart(model, "Collar", kSphere, {{0, 0.38f, 0}, {}, {0.7f, 0.32f, 0.7f}}, trim);

  GameObject* head = AddPivot(model, "Head", {0, 0.74f, 0});
  AddPart(&head->transform, "Face", kSphere, {{}, {}, {0.46f, 0.46f, 0.46f}}, robe);
  AddPart(&head->transform, "Eyes", kBox, {{0, 0.02f, 0.22f}, {}, {0.3f, 0.06f, 0.04f}}, ember);
  AddPart(&head->transform, "Brim", kCylinder, {{0, 0.18f, 0}, {}, {1.3f, 0.03f, 1.3f}}, robe);
  AddPart(&head->transform, "Crown", kCylinder, {{0, 0.3f, 0}, {}, {0.6f, 0.1f, 0.6f}}, trim);
  AddPart(&head->transform, "Cone", kCylinder, {{0, 0.6f, -0.04f}, {-12, 0, 0}, {0.4f, 0.2f, 0.4f}}, robe);
  AddPart(&head->transform, "Tip", kCylinder, {{0, 0.9f, -0.16f}, {-30, 0, 0}, {0.18f, 0.14f, 0.18f}}, robe);
  AddPart(&head->transform, "Star", kSphere, {{0, 1.04f, -0.26f}, {}, Vector3(0.14f)}, ember);
  for (int side = 0; side < 2; ++side)
    AddPart(model, "Rune", kBox, {{side == 0 ? 0.85f : -0.85f, 0.7f, -0.1f}, {20, 45, 20}, Vector3(0.2f)}, ember);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.45f : -0.45f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.32f, 0});
    AddPart(&shoulder->transform, "Sleeve", kCapsule, {{0, -0.24f, 0}, {}, {0.26f, 0.24f, 0.26f}}, robe);
    AddPart(&shoulder->transform, "Cuff", kCylinder, {{0, -0.44f, 0}, {}, {0.28f, 0.05f, 0.28f}}, trim);
    AddPart(&shoulder->transform, "Hand", kSphere, {{0, -0.52f, 0}, {}, Vector3(0.16f)}, robe);
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The great staff, taller than the mage, its fire orb held in a cage of gold.
  Transform* hand = &body.weaponArm->transform;
  AddPart(hand, "Staff", kCylinder, {{0, 0.2f, 0.05f}, {}, {0.09f, 1.1f, 0.09f}}, wood);
  AddPart(hand, "Cage", Mesh::Ring(0.8f), {{0, 1.35f, 0.05f}, {}, {0.6f, 0.6f, 1}}, trim);
  AddPart(hand, "Orb", kSphere, {{0, 1.35f, 0.05f}, {}, Vector3(0.38f)}, ember);
  AddPart(hand, "Halo", kSphere, {{0, 1.35f, 0.05f}, {}, Vector3(0.7f)}, Glow({1, 0.5f, 0.15f, 0.45f}, "BossHalo"));
  body.weaponRest = {-15, 0, 0};
  body.weaponStrike = {-150, 0, 0};
  return body;
}
