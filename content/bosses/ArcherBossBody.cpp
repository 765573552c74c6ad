#include "content/bosses/BossBodies.h"
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// A ranger lord in a crimson mantle over black leather: a feathered golden circlet over a hood with glowing
// eyes, twin quivers of teal-tipped arrows, and a great golden longbow held out level, twice an archer's.
// Every part is lit: the whole figure lights up at a hit and darkens at death.
EnemyBody BuildArcherBossBody(Transform* root) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto leather = Lit({0.12f, 0.1f, 0.12f, 1}, "BossLeather");
  const auto mantle = Lit({0.6f, 0.08f, 0.14f, 1}, "BossMantle");
  const auto gold = Lit({0.92f, 0.72f, 0.25f, 1}, "BossGold");
  const auto teal = Glow({0.2f, 1, 0.85f, 1}, "BossTeal");

  AddLegs(body, model, -0.3f, 0.18f, 0.24f, leather, gold);
  AddPart(model, "Body", kCapsule, {{0, 0.14f, 0}, {}, {0.56f, 0.4f, 0.44f}}, leather);
  AddPart(model, "Mantle", kBox, {{0, 0.2f, -0.24f}, {8, 0, 0}, {0.9f, 1.1f, 0.06f}}, mantle);
  AddPart(model, "Collar", kCylinder, {{0, 0.5f, 0}, {}, {0.7f, 0.1f, 0.6f}}, mantle);
  AddPart(model, "Sash", kBox, {{0, -0.12f, 0.02f}, {0, 0, 20}, {0.7f, 0.1f, 0.48f}}, gold);
  for (int q = 0; q < 2; ++q) {
    const float x = q == 0 ? 0.2f : -0.2f;
    AddPart(model, "Quiver", kCylinder, {{x, 0.32f, -0.34f}, {15, 0, x * -80}, {0.2f, 0.36f, 0.2f}}, gold);
    for (int i = 0; i < 3; ++i)
      AddPart(model, "Arrow", kBox, {{x + 0.05f * (i - 1), 0.74f, -0.42f}, {15, 0, x * -80}, {0.05f, 0.26f, 0.05f}},
              teal);
  }

  GameObject* head = AddPivot(model, "Head", {0, 0.76f, 0});
  AddPart(&head->transform, "Hood", kSphere, {{0, 0.04f, -0.04f}, {}, {0.54f, 0.56f, 0.54f}}, mantle);
  AddPart(&head->transform, "Face", kSphere, {{0, 0, 0.08f}, {}, {0.38f, 0.4f, 0.38f}}, leather);
  AddPart(&head->transform, "Eyes", kBox, {{0, 0.04f, 0.27f}, {}, {0.3f, 0.06f, 0.04f}}, teal);
  AddPart(&head->transform, "Circlet", kCylinder, {{0, 0.22f, 0}, {}, {0.58f, 0.06f, 0.58f}}, gold);
  for (int f = 0; f < 3; ++f)
    AddPart(&head->transform, "Feather", kBox,
            {{0.12f * (f - 1), 0.44f, -0.1f}, {-20, 0, 25.0f * (1 - f)}, {0.07f, 0.4f, 0.04f}}, f == 1 ? teal : gold);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.4f : -0.4f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.42f, 0});
    AddPart(&shoulder->transform, "Pauldron", kSphere, {{0, 0.04f, 0}, {}, {0.3f, 0.22f, 0.3f}}, gold);
    AddPart(&shoulder->transform, "Arm", kCapsule, {{0, -0.26f, 0}, {}, {0.18f, 0.24f, 0.18f}}, leather);
    AddPart(&shoulder->transform, "Bracer", kCylinder, {{0, -0.46f, 0}, {}, {0.2f, 0.1f, 0.2f}}, gold);
    (side == 0 ? body.otherArm : body.weaponArm) = shoulder;
  }
  // The great bow held level ahead, so that the high camera sees its arc, strung with a glowing cord.
  Transform* bowHand = &body.weaponArm->transform;
  AddPart(bowHand, "Bow", Mesh::Sector(160, 0.42f), {{0.4f, -0.58f, 0}, {170, 0, 0}, {2.6f, 2.6f, 1}}, gold);
  AddPart(bowHand, "String", kBox, {{0.4f, -0.58f, 0}, {}, {2.45f, 0.04f, 0.04f}}, teal);
  body.weaponRest = {-80, 0, 0};
  body.weaponStrike = {-95, 0, 0};
  return body;
}
