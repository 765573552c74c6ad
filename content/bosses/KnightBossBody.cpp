#include "content/bosses/BossBodies.h"
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// A warlord in blackened plate: a horned great helm with a burning eye slit, spiked pauldrons trimmed in gold, a
// crimson tabard and cape, and a two-handed great sword with a glowing edge, far longer than a knight's blade.
// Every part is lit: the whole armour lights up at a hit and darkens at death.
EnemyBody BuildKnightBossBody(Transform* root) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto plate = Lit({0.2f, 0.21f, 0.26f, 1}, "BossPlate");
  const auto gold = Lit({0.88f, 0.66f, 0.22f, 1}, "BossGold");
  const auto crimson = Lit({0.62f, 0.07f, 0.1f, 1}, "BossCrimson");
  const auto steel = Lit({0.8f, 0.84f, 0.92f, 1}, "BossSteel");
  const auto ember = Glow({1, 0.3f, 0.1f, 1}, "BossEmber");

  AddLegs(body, model, -0.32f, 0.26f, 0.34f, plate, gold);
  AddPart(model, "Cuirass", kBox, {{0, 0.16f, 0}, {}, {0.96f, 0.86f, 0.62f}}, plate);
  AddPart(model, "Gorget", kCylinder, {{0, 0.6f, 0}, {}, {0.5f, 0.12f, 0.5f}}, gold);
  AddPart(model, "Tabard", kBox, {{0, -0.12f, 0.03f}, {}, {0.62f, 0.78f, 0.6f}}, crimson);
  AddPart(model, "Belt", kBox, {{0, -0.26f, 0}, {}, {1.0f, 0.12f, 0.66f}}, gold);
  AddPart(model, "Cape", kBox, {{0, -0.05f, -0.36f}, {8, 0, 0}, {0.95f, 1.25f, 0.06f}}, crimson);

  GameObject* head = AddPivot(model, "Head", {0, 0.88f, 0});
  AddPart(&head->transform, "Helm", kBox, {{}, {}, {0.56f, 0.62f, 0.58f}}, plate);
  AddPart(&head->transform, "Crest", kBox, {{0, 0.36f, 0}, {}, {0.1f, 0.14f, 0.62f}}, gold);
  AddPart(&head->transform, "Eyes", kBox, {{0, 0.06f, 0.3f}, {}, {0.42f, 0.07f, 0.04f}}, ember);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.34f : -0.34f;
    AddPart(&head->transform, side == 0 ? "HornR" : "HornL", kCapsule,
            {{x, 0.36f, 0}, {0, 0, side == 0 ? -35.0f : 35.0f}, {0.12f, 0.3f, 0.12f}}, steel);
  }

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.62f : -0.62f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.44f, 0});
    Transform* arm = &shoulder->transform;
    AddPart(arm, "Pauldron", kSphere, {{0, 0.06f, 0}, {}, {0.52f, 0.42f, 0.52f}}, plate);
    AddPart(arm, "Trim", kCylinder, {{0, -0.1f, 0}, {}, {0.5f, 0.06f, 0.5f}}, gold);
    AddPart(arm, "Spike", kCapsule,
            {{side == 0 ? 0.16f : -0.16f, 0.32f, 0}, {0, 0, side == 0 ? -30.0f : 30.0f}, {0.1f, 0.2f, 0.1f}}, steel);
    AddPart(arm, "Arm", kCapsule, {{0, -0.34f, 0}, {}, {0.26f, 0.28f, 0.26f}}, plate);
    AddPart(arm, "Gauntlet", kBox, {{0, -0.62f, 0}, {}, {0.28f, 0.24f, 0.28f}}, gold);
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The great sword, held in both hands when raised: it points ahead when the arm is swung forward.
  Transform* hand = &body.weaponArm->transform;
  AddPart(hand, "Grip", kCylinder, {{0, -0.66f, 0.1f}, {90, 0, 0}, {0.07f, 0.2f, 0.07f}}, crimson);
  AddPart(hand, "Guard", kBox, {{0, -0.66f, 0.3f}, {}, {0.62f, 0.1f, 0.12f}}, gold);
  AddPart(hand, "Blade", kBox, {{0, -0.66f, 1.55f}, {}, {0.2f, 0.06f, 2.4f}}, steel);
  AddPart(hand, "Edge", kBox, {{0, -0.66f, 1.6f}, {}, {0.06f, 0.08f, 2.2f}}, ember);
  body.weaponRest = {-30, 0, 0};
  body.weaponStrike = {-5, 80, 0};
  return body;
}
