#include "content/bosses/BossBodies.h"
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// A dragoon in obsidian scale: a tall crested helm with a blue plume and a lightning visor, a storm-blue
// surcoat, shoulder guards with silver fins, and a great lance far longer than a spearman's, its blade crackling
// blue. Every part is lit: the whole figure lights up at a hit and darkens at death.
EnemyBody BuildSpearBossBody(Transform* root) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto scale = Lit({0.1f, 0.12f, 0.16f, 1}, "BossScale");
  const auto storm = Lit({0.12f, 0.32f, 0.7f, 1}, "BossStorm");
  const auto silver = Lit({0.78f, 0.82f, 0.9f, 1}, "BossSilver");
  const auto spark = Glow({0.35f, 0.75f, 1, 1}, "BossSpark");

  AddLegs(body, model, -0.32f, 0.24f, 0.3f, scale, silver);
  AddPart(model, "Cuirass", kBox, {{0, 0.16f, 0}, {}, {0.86f, 0.84f, 0.56f}}, scale);
  AddPart(model, "Surcoat", kBox, {{0, -0.14f, 0.04f}, {}, {0.6f, 0.8f, 0.56f}}, storm);
  AddPart(model, "Belt", kBox, {{0, -0.26f, 0}, {}, {0.9f, 0.1f, 0.6f}}, silver);
  AddPart(model, "Sigil", kBox, {{0, 0.2f, 0.3f}, {0, 0, 45}, {0.2f, 0.2f, 0.04f}}, spark);

  GameObject* head = AddPivot(model, "Head", {0, 0.86f, 0});
  AddPart(&head->transform, "Helm", kCapsule, {{}, {}, {0.5f, 0.36f, 0.52f}}, scale);
  AddPart(&head->transform, "Visor", kBox, {{0, 0.02f, 0.26f}, {}, {0.36f, 0.06f, 0.04f}}, spark);
  AddPart(&head->transform, "Crest", kBox, {{0, 0.42f, -0.05f}, {-15, 0, 0}, {0.08f, 0.3f, 0.7f}}, silver);
  AddPart(&head->transform, "Plume", kCapsule, {{0, 0.5f, -0.45f}, {60, 0, 0}, {0.16f, 0.4f, 0.16f}}, storm);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.56f : -0.56f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.44f, 0});
    Transform* arm = &shoulder->transform;
    AddPart(arm, "Guard", kSphere, {{0, 0.04f, 0}, {}, {0.44f, 0.32f, 0.44f}}, storm);
    AddPart(arm, "Fin", kBox,
            {{side == 0 ? 0.16f : -0.16f, 0.24f, 0}, {0, 0, side == 0 ? -25.0f : 25.0f}, {0.06f, 0.3f, 0.36f}}, silver);
    AddPart(arm, "Arm", kCapsule, {{0, -0.32f, 0}, {}, {0.24f, 0.26f, 0.24f}}, scale);
    AddPart(arm, "Gauntlet", kBox, {{0, -0.6f, 0}, {}, {0.26f, 0.22f, 0.26f}}, silver);
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The great lance, held level ahead when the arm is swung forward.
  Transform* hand = &body.weaponArm->transform;
  AddPart(hand, "Shaft", kCylinder, {{0, -0.62f, 0.9f}, {90, 0, 0}, {0.08f, 1.7f, 0.08f}}, silver);
  AddPart(hand, "Guard", kBox, {{0, -0.62f, 2.5f}, {}, {0.4f, 0.08f, 0.1f}}, storm);
  AddPart(hand, "Blade", kCapsule, {{0, -0.62f, 3.0f}, {90, 0, 0}, {0.2f, 0.5f, 0.08f}}, spark);
  body.weaponRest = {-40, 0, 0};
  body.weaponStrike = {-5, 60, 0};
  return body;
}
